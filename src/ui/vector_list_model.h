// A read-only table model over a screen model's vector of list entries, so that a list of
// 350,000 players costs only the rows on screen: the view asks for the texts it paints, and a
// new filter or sort is one reset rather than a widget per row.
#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <string>
#include <vector>

namespace swiss {

template <class Item>
class VectorListModel : public QAbstractTableModel {
 public:
  using TextOf = std::function<std::string(const Item&, int column)>;

  VectorListModel(const std::vector<Item>& items, std::vector<std::string> headings, TextOf text,
                  QObject* parent = nullptr)
      : QAbstractTableModel(parent),
        items_(items),
        headings_(std::move(headings)),
        text_(std::move(text)) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole) {
      return QString::fromStdString(
          text_(items_[static_cast<size_t>(index.row())], index.column()));
    }
    if (role == Qt::TextAlignmentRole && right_aligned_ == index.column()) {
      return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(headings_.size())) {
      return QAbstractTableModel::headerData(section, orientation, role);
    }
    return QString::fromStdString(headings_[static_cast<size_t>(section)]);
  }

  void SetHeadings(std::vector<std::string> headings) {
    headings_ = std::move(headings);
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  }
  void SetRightAligned(int column) { right_aligned_ = column; }
  // The vector was refilled or reordered.
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  // Entries changed in place.
  void Refresh() {
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  }

 private:
  const std::vector<Item>& items_;
  std::vector<std::string> headings_;
  TextOf text_;
  int right_aligned_ = -1;
};

}  // namespace swiss
