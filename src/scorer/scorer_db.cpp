/*
 * Wraps SQLite in a record-style layer whose failures surface as numbered ScorerDbError values.
 * ScorerDb opens or creates a file through a shared DbConnection, builds tables from TableDef
 * field lists with named CHECK constraints, and runs statements through Prepare, Bind and Step;
 * Fail turns SQLite result codes and those constraint names into the numbered errors. A Recordset
 * holds a whole result in memory, with row ids for a table set; edits go AddNew or Edit, then Set,
 * then Update, which writes the pending columns and reads the stored row back as current.
 * Transactions use BEGIN IMMEDIATE and COMMIT, and a ScorerTransaction rolls back on destruction
 * unless its done_ flag is set.
 */
#include "scorer/scorer_db.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "app/text.h"

namespace swiss {
namespace fs = std::filesystem;

// Owns the raw handle. A ScorerDb and every Recordset it loads share one instance, so the file
// stays open until the last owner goes, and Close through any owner nulls the handle for all of
// them, after which Handle throws 3420.
struct DbConnection {
  sqlite3* handle = nullptr;
  std::string path;
  ~DbConnection() { Close(); }
  void Close() {
    // Nulling the handle makes a second Close, such as the destructor's after an explicit one, a
    // no-op.
    if (handle != nullptr) sqlite3_close_v2(handle);
    handle = nullptr;
  }
};

namespace {

// The numbers and texts thrown from here are what callers see and compare, as IsLockError does.
constexpr int kErrNoCurrentRow = 3021;
constexpr int kErrNoFile = 3024;
constexpr int kErrFileLocked = 3050;
constexpr int kErrInvalidName = 3125;
constexpr int kErrTextTooLong = 3163;
constexpr int kErrExists = 3204;
constexpr int kErrRowLocked = 3260;
constexpr int kErrNoColumn = 3265;
constexpr int kErrZeroLength = 3315;
constexpr int kErrClosed = 3420;
constexpr int kErrConversion = 3421;
constexpr int kErrOverflow = 6;

// Constraint names carry the fault they stand for, so a failed write reports it by number.
constexpr std::string_view kSizeSuffix = "_size";
constexpr std::string_view kZeroSuffix = "_zero";
constexpr std::string_view kRangeSuffix = "_range";

// The low byte drops the extended code enabled in OpenConnection, so every busy or locked variant
// is treated alike. Busy or locked becomes 3260 when writing and 3050 otherwise. A constraint
// failure is recognised by the suffix CreateTable put in the constraint name, tested in the order
// size, zero, range. Example: writing 21 characters to a text field "Name" of size 20 fails
// "Name_size" and gives 3163. Any other fault keeps SQLite's own code and message.
[[noreturn]] void Fail(sqlite3* db, int rc, bool writing) {
  const int primary = rc & 0xff;
  // sqlite3_errmsg needs a connection; without one only the generic text for the code is
  // available.
  const std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
    if (writing) throw ScorerDbError(kErrRowLocked, "Could not update; currently locked.");
    throw ScorerDbError(kErrFileLocked, "Could not lock file.");
  }
  if (primary == SQLITE_CONSTRAINT) {
    if (message.find(kSizeSuffix) != std::string::npos) {
      throw ScorerDbError(kErrTextTooLong,
                          "The field is too small to accept the amount of data you attempted to "
                          "add.");
    }
    if (message.find(kZeroSuffix) != std::string::npos) {
      throw ScorerDbError(kErrZeroLength, "Field cannot be a zero-length string.");
    }
    if (message.find(kRangeSuffix) != std::string::npos) {
      throw ScorerDbError(kErrOverflow, "Overflow");
    }
  }
  throw ScorerDbError(rc, message);
}

// Every operation goes through here, so using a closed or absent connection reports 3420 instead
// of passing a null handle to SQLite.
sqlite3* Handle(const std::shared_ptr<DbConnection>& db) {
  if (!db || db->handle == nullptr) throw ScorerDbError(kErrClosed, "Object invalid or no longer set.");
  return db->handle;
}

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement Prepare(sqlite3* db, const std::string& sql, const std::vector<DbValue>& params,
                  bool writing);

void Bind(sqlite3* db, sqlite3_stmt* stmt, int index, const DbValue& value);

// Callers loop while this returns true; any result other than a row or done throws through Fail.
bool Step(sqlite3* db, sqlite3_stmt* stmt, bool writing) {
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  Fail(db, rc, writing);
}

// Integers are widened to int64 and nulls become an empty DbValue. Every other storage class, text
// or blob, is read as text, and a null text pointer becomes the empty string.
DbValue ColumnValue(sqlite3_stmt* stmt, int i) {
  switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
      return DbValue(static_cast<int64_t>(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
      return DbValue(sqlite3_column_double(stmt, i));
    case SQLITE_NULL:
      return DbValue();
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
      return DbValue(std::string(text != nullptr ? text : ""));
    }
  }
}

// The connection object exists before the open, so its destructor also closes the handle SQLite
// returns on a failed open. The busy timeout makes lock waits retry before BUSY reaches Fail, and
// the extended codes match the masking there.
std::shared_ptr<DbConnection> OpenConnection(const std::string& path, int flags) {
  auto db = std::make_shared<DbConnection>();
  db->path = path;
  const int rc = sqlite3_open_v2(path.c_str(), &db->handle, flags, nullptr);
  if (rc != SQLITE_OK) Fail(db->handle, rc, false);
  sqlite3_busy_timeout(db->handle, kBusyTimeoutMs);
  sqlite3_extended_result_codes(db->handle, 1);
  return db;
}

// The LANGID of a locale string such as ";LANGID=0x0409;CP=1252;COUNTRY=0".
int LocaleLangId(const std::string& locale) {
  // Parts are split on ';' and trimmed, and the key is matched without regard to case. A value
  // with a 0x prefix is read as hex, otherwise as decimal: "LANGID=0x0409" gives 1033. Only a
  // positive value that parses completely counts; otherwise the next part is tried, and no match
  // throws 3170.
  for (const std::string& part : Split(locale, ';')) {
    const std::string item = Trim(part);
    if (!StartsWith(ToUpper(item), "LANGID=")) continue;
    std::string_view number = std::string_view(item).substr(7);
    int base = 10;
    if (StartsWith(ToUpper(number), "0X")) {
      number.remove_prefix(2);
      base = 16;
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value, base);
    if (ec == std::errc() && end == number.data() + number.size() && value > 0) return value;
  }
  throw ScorerDbError(3170, "Could not find installable ISAM.");  // no usable locale
}

}  // namespace

// These are the two numbers Fail gives for busy or locked results.
bool IsLockError(int number) { return number == kErrFileLocked || number == kErrRowLocked; }

// ---- DbValue

int64_t DbValue::AsInt(int64_t if_null) const {
  // Null returns the caller's default. A double is truncated toward zero. Trimmed text "TRUE" or
  // "FALSE", in any case, gives -1 or 0. Any other text must parse completely as a decimal
  // integer, so " 12 " gives 12 while "12a" or "" throws 3421.
  if (IsNull()) return if_null;
  if (const auto* i = std::get_if<int64_t>(&v_)) return *i;
  if (const auto* d = std::get_if<double>(&v_)) return static_cast<int64_t>(*d);
  const std::string text = Trim(std::get<std::string>(v_));
  if (ToUpper(text) == "TRUE") return -1;
  if (ToUpper(text) == "FALSE") return 0;
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
    throw ScorerDbError(kErrConversion, "Data type conversion error.");
  }
  return value;
}

// A double is printed to six decimals, then trailing zeros and a bare point are cut: 2.5 gives
// "2.500000", then "2.5"; 3.0 gives "3".
std::string DbValue::AsText(const std::string& if_null) const {
  if (IsNull()) return if_null;
  if (const auto* i = std::get_if<int64_t>(&v_)) return std::to_string(*i);
  if (const auto* d = std::get_if<double>(&v_)) {
    std::string s = std::to_string(*d);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  }
  return std::get<std::string>(v_);
}

// Unlike AsInt, text that is neither "TRUE" nor numeric returns false instead of throwing.
bool DbValue::AsBool() const {
  if (IsNull()) return false;
  if (const auto* s = std::get_if<std::string>(&v_)) {
    const std::string t = ToUpper(Trim(*s));
    return t == "TRUE" || (IsNumeric(t) && std::stol(t) != 0);
  }
  return AsInt() != 0;
}

// ---- statements

namespace {

// The raw statement is wrapped for finalization before rc is checked, so it is released when
// preparing or binding throws. Parameters bind in order to ?1, ?2 and so on.
Statement Prepare(sqlite3* db, const std::string& sql, const std::vector<DbValue>& params,
                  bool writing) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
  Statement stmt(raw, sqlite3_finalize);
  if (rc != SQLITE_OK) Fail(db, rc, writing);
  for (size_t i = 0; i < params.size(); ++i) Bind(db, raw, static_cast<int>(i) + 1, params[i]);
  return stmt;
}

}  // namespace

namespace {
// Dispatches on the value's alternative. SQLITE_TRANSIENT makes SQLite copy the text, so the
// DbValue need not outlive the statement.
void Bind(sqlite3* db, sqlite3_stmt* stmt, int index, const DbValue& value) {
  const int rc = value.Visit([&](const auto& v) {
    using T = std::decay_t<decltype(v)>;
    if constexpr (std::is_same_v<T, std::monostate>) {
      return sqlite3_bind_null(stmt, index);
    } else if constexpr (std::is_same_v<T, int64_t>) {
      return sqlite3_bind_int64(stmt, index, v);
    } else if constexpr (std::is_same_v<T, double>) {
      return sqlite3_bind_double(stmt, index, v);
    } else {
      return sqlite3_bind_text(stmt, index, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    }
  });
  if (rc != SQLITE_OK) Fail(db, rc, true);
}
}  // namespace

// SQLite does not enforce these declared types or the VARCHAR length. CreateTable adds CHECK
// constraints for the text length and the 16-bit SMALLINT range. A text size of 0 or less falls
// back to kDefaultTextSize.
std::string DeclaredType(const FieldDef& field) {
  switch (field.type) {
    case FieldType::kBoolean:
      return "BOOLEAN";
    case FieldType::kInteger:
      return "SMALLINT";
    case FieldType::kLong:
      return "INTEGER";
    case FieldType::kDate:
      return "DATETIME";
    case FieldType::kText:
      return "VARCHAR(" + std::to_string(field.size > 0 ? field.size : kDefaultTextSize) + ")";
  }
  return "";
}

// Accepts 1 to 64 letters, digits, underscores or slashes and throws 3125 for anything else, so no
// quote character can reach the SQL built from table or column names.
std::string ScorerDb::Quote(std::string_view name) {
  const bool ok = !name.empty() && name.size() <= 64 &&
                  std::all_of(name.begin(), name.end(), [](char c) {
                    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '_' || c == '/';
                  });
  if (!ok) throw ScorerDbError(kErrInvalidName, "'" + std::string(name) + "' isn't a valid name.");
  return "\"" + std::string(name) + "\"";
}

// ---- ScorerDb

void ScorerDb::Create(const std::string& path, const std::string& locale, int format) {
  // The locale is checked first, so a bad locale fails before the format, the file or the folder
  // is examined. The file must not exist (3204) and its folder must (3024).
  const int lang = LocaleLangId(locale);
  if (format != kScorerDbFormat) throw ScorerDbError(3001, "Invalid argument.");
  std::error_code ec;
  if (fs::exists(path, ec)) throw ScorerDbError(kErrExists, "Database already exists.");
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty() && !fs::is_directory(folder, ec)) {
    throw ScorerDbError(kErrNoFile, "Could not find file '" + path + "'.");
  }
  // The connection closes when this function returns; callers must Open the file to work with it.
  // The LANGID goes in application_id and the format in user_version.
  auto db = OpenConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // Writing the header makes the file; an empty file would not yet be a database.
  const std::string pragmas = "PRAGMA application_id = " + std::to_string(lang) +
                              "; PRAGMA user_version = " + std::to_string(format) + ";";
  const int rc = sqlite3_exec(db->handle, pragmas.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) Fail(db->handle, rc, true);
}

// Opening without SQLITE_OPEN_CREATE needs an existing file, and the check first gives a missing
// file the 3024 message.
ScorerDb ScorerDb::Open(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    throw ScorerDbError(kErrNoFile, "Could not find file '" + path + "'.");
  }
  return ScorerDb(OpenConnection(path, SQLITE_OPEN_READWRITE));
}

ScorerDb::~ScorerDb() = default;

// Closes the connection shared with loaded recordsets, so a later Update on any of them throws
// 3420.
void ScorerDb::Close() {
  if (db_) db_->Close();
}

// Each constraint is named after its field with a suffix that Fail reads back. A text field "Name"
// of size 20 without zero length gets CONSTRAINT "Name_size" CHECK (length("Name") <= 20) and
// CONSTRAINT "Name_zero" CHECK ("Name" <> ''). In SQLite a NULL passes a CHECK, so only '' is
// refused, not a missing value.
void ScorerDb::CreateTable(const TableDef& def) {
  std::string sql = "CREATE TABLE " + Quote(def.name) + " (";
  for (size_t i = 0; i < def.fields.size(); ++i) {
    const FieldDef& f = def.fields[i];
    const std::string col = Quote(f.name);
    const std::string constraint = "CONSTRAINT \"" + f.name;
    sql += (i ? ", " : "") + col + " " + DeclaredType(f);
    if (f.auto_increment) sql += " PRIMARY KEY AUTOINCREMENT";
    if (f.type == FieldType::kText) {
      const int size = f.size > 0 ? f.size : kDefaultTextSize;
      sql += " " + constraint + std::string(kSizeSuffix) + "\" CHECK (length(" + col +
             ") <= " + std::to_string(size) + ")";
      if (!f.allow_zero_length) {
        sql += " " + constraint + std::string(kZeroSuffix) + "\" CHECK (" + col + " <> '')";
      }
    }
    if (f.type == FieldType::kInteger) {
      sql += " " + constraint + std::string(kRangeSuffix) + "\" CHECK (" + col +
             " BETWEEN -32768 AND 32767)";
    }
  }
  sql += ")";
  Execute(sql);
}

// Steps to completion and discards any rows. The count returned is meaningful only after an
// INSERT, UPDATE or DELETE.
int ScorerDb::Execute(const std::string& sql, const std::vector<DbValue>& params) {
  sqlite3* db = Handle(db_);
  Statement stmt = Prepare(db, sql, params, true);
  while (Step(db, stmt.get(), true)) {
  }
  return sqlite3_changes(db);
}

// Reads the whole result into memory; the statement is finalized on return. For a table set the
// first column is the rowid, which is kept in row_ids_ apart from the columns; a query set stores
// 0 for each row.
Recordset ScorerDb::Load(const std::string& sql, const std::vector<DbValue>& params,
                         std::string table) {
  sqlite3* db = Handle(db_);
  Statement stmt = Prepare(db, sql, params, false);
  Recordset rs;
  rs.db_ = db_;
  rs.table_ = std::move(table);
  const int n = sqlite3_column_count(stmt.get());
  const int first = rs.table_.empty() ? 0 : 1;  // a table set reads its row id first
  for (int i = first; i < n; ++i) rs.columns_.emplace_back(sqlite3_column_name(stmt.get(), i));
  while (Step(db, stmt.get(), false)) {
    std::vector<DbValue> row;
    row.reserve(static_cast<size_t>(n - first));
    for (int i = first; i < n; ++i) row.push_back(ColumnValue(stmt.get(), i));
    rs.rows_.push_back(std::move(row));
    rs.row_ids_.push_back(first ? sqlite3_column_int64(stmt.get(), 0) : 0);
  }
  return rs;
}

// A missing table gives 3078. The where and order_by texts go into the SQL as written, so values
// belong in params as ?N. The default rowid order is the order of insertion.
Recordset ScorerDb::OpenTable(std::string_view table, const std::string& where,
                              const std::vector<DbValue>& params, const std::string& order_by) {
  if (!TableExists(table)) {
    throw ScorerDbError(3078, "The Microsoft Jet database engine cannot find the input table or "
                              "query '" + std::string(table) + "'.");
  }
  std::string sql = "SELECT rowid, * FROM " + Quote(table);
  if (!where.empty()) sql += " WHERE " + where;
  sql += " ORDER BY " + (order_by.empty() ? std::string("rowid") : order_by);
  return Load(sql, params, std::string(table));
}

Recordset ScorerDb::OpenQuery(const std::string& select, const std::vector<DbValue>& params) {
  return Load(select, params, {});
}

// The name is compared exactly, including case.
bool ScorerDb::TableExists(std::string_view table) {
  Recordset rs = OpenQuery("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1",
                           {std::string(table)});
  return !rs.AtEnd();
}

// Returns name and declared type pairs in column order, such as ("Name", "VARCHAR(20)"); an
// unknown table gives an empty list.
std::vector<std::pair<std::string, std::string>> ScorerDb::Columns(std::string_view table) {
  std::vector<std::pair<std::string, std::string>> out;
  Recordset rs = OpenQuery("SELECT name, type FROM pragma_table_info(?1) ORDER BY cid",
                           {std::string(table)});
  for (; !rs.AtEnd(); rs.MoveNext()) out.emplace_back(rs.Get("name").AsText(), rs.Get("type").AsText());
  return out;
}

// The name is compared without regard to case. A column not found takes the same 3265 path as
// other lookups and becomes false, so an unknown table also gives false; other errors pass
// through.
bool ScorerDb::ColumnExists(std::string_view table, std::string_view column) {
  try {
    for (const auto& [name, type] : Columns(table)) {
      if (ToUpper(name) == ToUpper(column)) return true;
    }
    throw ScorerDbError(kErrNoColumn, "Item not found in this collection.");
  } catch (const ScorerDbError& e) {
    if (e.number() == kErrNoColumn) return false;
    throw;
  }
}

// Leaves out SQLite's internal tables, such as the sequence table that AUTOINCREMENT creates.
std::vector<std::string> ScorerDb::Tables() {
  std::vector<std::string> out;
  Recordset rs = OpenQuery(
      "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
      "ORDER BY rowid");
  for (; !rs.AtEnd(); rs.MoveNext()) out.push_back(rs.Get("name").AsText());
  return out;
}

void ScorerDb::SetBusyTimeout(int ms) { sqlite3_busy_timeout(Handle(db_), ms); }

// IMMEDIATE takes the write lock at the start, so a busy file fails here, as a write, before any
// row is changed.
void ScorerDb::BeginTrans() { Execute("BEGIN IMMEDIATE"); }
void ScorerDb::CommitTrans() { Execute("COMMIT"); }
// Rolls back only while a transaction is open, so a call after a commit or after SQLite has
// already ended the transaction does nothing.
void ScorerDb::Rollback() {
  if (db_ && db_->handle != nullptr && !sqlite3_get_autocommit(db_->handle)) Execute("ROLLBACK");
}

// Errors are swallowed because this runs during unwinding, and a throwing destructor would
// terminate the program.
ScorerTransaction::~ScorerTransaction() {
  if (done_) return;
  try {
    db_.Rollback();
  } catch (...) {
    // The fault that ended the transaction is the one to report.
  }
}

// Copies every page in one step (-1), into a target file that is created if missing.
// sqlite3_backup_finish runs before the step's result is checked, so the backup object is released
// on failure as well. Both connections close on return.
void ScorerDb::Backup(const std::string& from, const std::string& to) {
  ScorerDb source = Open(from);
  auto target = OpenConnection(to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  sqlite3_backup* b = sqlite3_backup_init(target->handle, "main", Handle(source.db_), "main");
  if (b == nullptr) Fail(target->handle, sqlite3_errcode(target->handle), true);
  const int rc = sqlite3_backup_step(b, -1);
  sqlite3_backup_finish(b);
  if (rc != SQLITE_DONE) Fail(target->handle, rc, false);
}

// ---- Recordset

int Recordset::Index(std::string_view name) const {
  for (size_t i = 0; i < columns_.size(); ++i) {
    if (ToUpper(columns_[i]) == ToUpper(name)) return static_cast<int>(i);
  }
  return -1;
}

void Recordset::MoveNext() {
  if (AtEnd()) throw ScorerDbError(kErrNoCurrentRow, "No current record.");
  ++pos_;
}

// Pending values come first, so Get after Set returns the new value. During AddNew an unset column
// reads null, not the default the table will store. Outside an edit a read past the last row
// throws 3021.
DbValue Recordset::Get(std::string_view column) const {
  const int i = Index(column);
  if (i < 0) throw ScorerDbError(kErrNoColumn, "Item not found in this collection.");
  if (mode_ == Mode::kNone && AtEnd()) throw ScorerDbError(kErrNoCurrentRow, "No current record.");
  for (const auto& [index, value] : pending_) {
    if (index == i) return value;
  }
  if (mode_ == Mode::kAdd) return DbValue();
  return rows_[pos_][static_cast<size_t>(i)];
}

// Only a set from OpenTable has a table to write to; a query set throws 3027. Any earlier pending
// values are dropped.
void Recordset::AddNew() {
  if (table_.empty()) throw ScorerDbError(3027, "Cannot update. Database or object is read-only.");
  mode_ = Mode::kAdd;
  pending_.clear();
}

void Recordset::Edit() {
  if (table_.empty()) throw ScorerDbError(3027, "Cannot update. Database or object is read-only.");
  if (AtEnd()) throw ScorerDbError(kErrNoCurrentRow, "No current record.");
  mode_ = Mode::kEdit;
  pending_.clear();
}

// Keeps one entry per column, so setting the same column twice keeps the last value.
void Recordset::Set(std::string_view column, DbValue value) {
  if (mode_ == Mode::kNone) throw ScorerDbError(3020, "Update or CancelUpdate without AddNew or Edit.");
  const int i = Index(column);
  if (i < 0) throw ScorerDbError(kErrNoColumn, "Item not found in this collection.");
  for (auto& [index, v] : pending_) {
    if (index == i) {
      v = std::move(value);
      return;
    }
  }
  pending_.emplace_back(i, std::move(value));
}

// An add inserts only the columns Set, so the others take the table's defaults, and with none it
// uses DEFAULT VALUES. Example: AddNew, Set("Section", 1), Set("Table", 3) gives INSERT INTO "T"
// ("Section", "Table") VALUES (?1, ?2). An edit updates the Set columns by rowid.
int64_t Recordset::Update() {
  if (mode_ == Mode::kNone) throw ScorerDbError(3020, "Update or CancelUpdate without AddNew or Edit.");
  sqlite3* db = Handle(db_);
  std::vector<DbValue> params;
  std::string sql;
  if (mode_ == Mode::kAdd) {
    std::string names, marks;
    for (const auto& [index, value] : pending_) {
      names += (names.empty() ? "" : ", ") + ScorerDb::Quote(columns_[static_cast<size_t>(index)]);
      marks += (marks.empty() ? "?" : ", ?") + std::to_string(params.size() + 1);
      params.push_back(value);
    }
    sql = names.empty() ? "INSERT INTO " + ScorerDb::Quote(table_) + " DEFAULT VALUES"
                        : "INSERT INTO " + ScorerDb::Quote(table_) + " (" + names + ") VALUES (" +
                              marks + ")";
  } else {
    std::string sets;
    for (const auto& [index, value] : pending_) {
      sets += (sets.empty() ? "" : ", ") + ScorerDb::Quote(columns_[static_cast<size_t>(index)]) +
              " = ?" + std::to_string(params.size() + 1);
      params.push_back(value);
    }
    // An Edit with no Set writes nothing and returns the current row id.
    if (sets.empty()) {
      mode_ = Mode::kNone;
      return row_ids_[pos_];
    }
    params.emplace_back(row_ids_[pos_]);
    sql = "UPDATE " + ScorerDb::Quote(table_) + " SET " + sets +
          " WHERE rowid = ?" + std::to_string(params.size());
  }
  {
    // The inner scope finalizes the write before the row is read back.
    Statement stmt = Prepare(db, sql, params, true);
    while (Step(db, stmt.get(), true)) {
    }
  }
  // last_insert_rowid is read on the same connection right after the insert, so it is this row's
  // id.
  const int64_t id = mode_ == Mode::kAdd ? sqlite3_last_insert_rowid(db) : row_ids_[pos_];
  // Read the row back as stored (defaults and auto numbers included) and make it current.
  Statement stmt = Prepare(db, "SELECT * FROM " + ScorerDb::Quote(table_) + " WHERE rowid = ?1",
                           {DbValue(id)}, false);
  std::vector<DbValue> row;
  if (Step(db, stmt.get(), false)) {
    for (int i = 0; i < sqlite3_column_count(stmt.get()); ++i) row.push_back(ColumnValue(stmt.get(), i));
  }
  // SELECT * carries no rowid column, matching the columns_ of a table set, which left the rowid
  // out. The new row is appended and made current.
  if (mode_ == Mode::kAdd) {
    rows_.push_back(std::move(row));
    row_ids_.push_back(id);
    pos_ = rows_.size() - 1;
  } else {
    rows_[pos_] = std::move(row);
  }
  // If a step above throws, the mode and pending values stay as they were, so a repeated Update
  // sends the same values again.
  mode_ = Mode::kNone;
  pending_.clear();
  return id;
}

}  // namespace swiss
