// The table-scorer database engine: the few operations the program needs of the database it shares
// with the scorer control program (create, define tables, open, execute, record sets, column
// checks), on an SQLite file with the ".bws" extension.
//
// Conventions every caller relies on:
// - Every value travels as a bound parameter. A name that has to be spliced into a statement
//   (table, column) must be one of the program's own names (scorer_schema.h); the engine quotes it
//   and refuses anything that could not be such a name.
// - Faults are ScorerDbError (an AppError) numbered as the control program's own engine numbers
//   them, so the messages and the readers' tolerance stay the same: 3050 / 3260 = file or record
//   locked by the other program (see IsLockError), 3265 = no such column, 3024 = no such file,
//   3204 = file already exists, 3163 = text longer than its column, 3315 = empty text where the
//   column does not allow it, 3021 = no current row, 3421 = value of the wrong type.
// - Booleans are stored 1 / 0 so that the SQL words TRUE and FALSE match them. Dates are texts
//   "yyyy-mm-dd hh:mm:ss" (a date alone "yyyy-mm-dd", a time alone "hh:mm:ss").
// - A locked file is waited for up to kBusyTimeoutMs before the lock error is raised, so that the
//   program and the control program can share the file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/error.h"

namespace swiss {

inline constexpr int kBusyTimeoutMs = 2000;

// Locale and format options of a new database: recorded in the file (application id = the
// LANGID, user version = the format) so that a reader can tell what the file was made for.
inline constexpr const char* kScorerDbLocale = ";LANGID=0x0409;CP=1252;COUNTRY=0";
inline constexpr int kScorerDbFormat = 32;

class ScorerDbError : public AppError {
 public:
  using AppError::AppError;
};

// True for the two lock errors the readers tolerate while the control program holds the file.
bool IsLockError(int number);

enum class FieldType { kBoolean, kInteger, kLong, kText, kDate };

struct FieldDef {
  std::string name;
  FieldType type = FieldType::kInteger;
  int size = 0;                  // text length (characters)
  bool auto_increment = false;   // Long only
  bool allow_zero_length = false;  // text only
};

struct TableDef {
  std::string name;
  std::vector<FieldDef> fields;
};

// Default length of a text field created without one.
inline constexpr int kDefaultTextSize = 50;

// One column value: null, an integer, a real or a text.
class DbValue {
 public:
  DbValue() = default;
  DbValue(int v) : v_(static_cast<int64_t>(v)) {}
  DbValue(int64_t v) : v_(v) {}
  DbValue(bool v) : v_(static_cast<int64_t>(v ? 1 : 0)) {}
  DbValue(double v) : v_(v) {}
  DbValue(std::string v) : v_(std::move(v)) {}
  DbValue(const char* v) : v_(std::string(v)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
  // The value as a number; null gives if_null, a text that is not a number raises 3421.
  int64_t AsInt(int64_t if_null = 0) const;
  // The value as a text; null gives if_null.
  std::string AsText(const std::string& if_null = {}) const;
  // Non-zero numbers (and the texts "True" / "-1" / "1") are true; null is false.
  bool AsBool() const;

  bool operator==(const DbValue&) const = default;
  template <class F>
  decltype(auto) Visit(F&& f) const {
    return std::visit(std::forward<F>(f), v_);
  }

 private:
  std::variant<std::monostate, int64_t, double, std::string> v_;
};

struct DbConnection;  // the open file, shared by the database and its record sets

// A set of rows read at opening (a dynaset): moving, reading by column name, and - over a table -
// adding and editing rows. Rows added or changed by another program after opening are not seen.
class Recordset {
 public:
  bool AtEnd() const { return pos_ >= rows_.size(); }  // end of set
  size_t RecordCount() const { return rows_.size(); }
  void MoveFirst() { pos_ = 0; }
  void MoveNext();
  const std::vector<std::string>& columns() const { return columns_; }
  bool HasColumn(std::string_view name) const { return Index(name) >= 0; }
  // The current row's column; 3265 when there is no such column, 3021 at end of set.
  DbValue Get(std::string_view column) const;

  // Starts a new row (AddNew) or changing the current row (Edit); Set fills columns; Update writes
  // them and makes the written row the current one. Returns the row's id (for a table with an
  // auto-increment column, that column's value). Tables only.
  void AddNew();
  void Edit();
  void Set(std::string_view column, DbValue value);
  int64_t Update();

 private:
  friend class ScorerDb;
  int Index(std::string_view name) const;

  std::shared_ptr<DbConnection> db_;
  std::string table_;  // empty: a read-only query
  std::vector<std::string> columns_;
  std::vector<std::vector<DbValue>> rows_;
  std::vector<int64_t> row_ids_;
  size_t pos_ = 0;
  enum class Mode { kNone, kAdd, kEdit } mode_ = Mode::kNone;
  std::vector<std::pair<int, DbValue>> pending_;
};

class ScorerDb {
 public:
  // Creates an empty database file; 3204 when the file exists, 3024 when its folder is missing.
  // The locale must name a LANGID and the format must be a known version (32).
  static void Create(const std::string& path, const std::string& locale = kScorerDbLocale,
                     int format = kScorerDbFormat);
  // Opens an existing database; 3024 when there is no such file.
  static ScorerDb Open(const std::string& path);

  ScorerDb(ScorerDb&&) = default;
  ScorerDb& operator=(ScorerDb&&) = default;
  ~ScorerDb();

  // Defines a table with its fields in order.
  void CreateTable(const TableDef& def);
  // Runs a statement (DELETE, UPDATE, INSERT) with parameters ?1, ?2 ...; returns rows changed.
  int Execute(const std::string& sql, const std::vector<DbValue>& params = {});
  // A dynaset over a whole table in row order, or over the rows of a table that match `where`
  // (an SQL condition of the program's own, with parameters), ordered by `order_by` if given.
  Recordset OpenTable(std::string_view table, const std::string& where = {},
                      const std::vector<DbValue>& params = {}, const std::string& order_by = {});
  // A read-only set over a SELECT.
  Recordset OpenQuery(const std::string& select, const std::vector<DbValue>& params = {});
  bool TableExists(std::string_view table);
  // Whether a table has a column (a missing column raises 3265 internally, which answers no).
  bool ColumnExists(std::string_view table, std::string_view column);
  // The declared columns of a table in order: (name, declared type).
  std::vector<std::pair<std::string, std::string>> Columns(std::string_view table);
  std::vector<std::string> Tables();

  // How long a locked file is waited for before the lock error (default kBusyTimeoutMs).
  void SetBusyTimeout(int ms);

  // Groups many writes into one commit (the file is synced once).
  void BeginTrans();
  void CommitTrans();
  void Rollback();

  // Closes the file; record sets still held fail from now on. Safe to call twice.
  void Close();

  // Copies the database to `to` consistently, even while another program has it open.
  static void Backup(const std::string& from, const std::string& to);

  // Quotes a table or column name for a statement; refuses a name with characters no name of the
  // program has.
  static std::string Quote(std::string_view name);

 private:
  explicit ScorerDb(std::shared_ptr<DbConnection> db) : db_(std::move(db)) {}
  Recordset Load(const std::string& sql, const std::vector<DbValue>& params, std::string table);

  std::shared_ptr<DbConnection> db_;
};

// A transaction that rolls back unless committed (after a fault).
class ScorerTransaction {
 public:
  explicit ScorerTransaction(ScorerDb& db) : db_(db) { db_.BeginTrans(); }
  ~ScorerTransaction();
  void Commit() {
    db_.CommitTrans();
    done_ = true;
  }

 private:
  ScorerDb& db_;
  bool done_ = false;
};

// SQL text of a declared type, e.g. "SMALLINT", "VARCHAR(10)".
std::string DeclaredType(const FieldDef& field);

}  // namespace swiss
