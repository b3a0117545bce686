/*
 * Keeps all names in one QString with end offsets and maps each row through order_ to a name
 * index. Name slices that string without copying, and data converts only the row that is asked
 * for. SetNames and removeRows are the only mutators, and each is wrapped in the model's reset or
 * remove notifications.
 */
#include "widgets/namelist.h"

#include <QComboBox>
#include <QListView>

void NameListModel::SetNames(QString texts, std::vector<qsizetype> ends, std::vector<int> order)
{
    beginResetModel();
    texts_ = std::move(texts);
    ends_ = std::move(ends);
    order_ = std::move(order);
    endResetModel();
}

QStringView NameListModel::Name(int entry) const
{
    // Name i runs from the end of name i-1 (or from 0) up to ends_[i]. With ends {3, 7}, name 1 is
    // characters 3 to 6.
    const qsizetype begin = entry ? ends_[size_t(entry - 1)] : 0;
    return QStringView(texts_).sliced(begin, ends_[size_t(entry)] - begin);
}

int NameListModel::RowOf(const QString& text) const
{
    // A linear scan in row order, so among duplicate names the first row wins.
    for (size_t row = 0; row < order_.size(); ++row)
        if (Name(order_[row]) == text)
            return int(row);
    return -1;
}

int NameListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(order_.size());
}

QVariant NameListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return Name(order_[size_t(index.row())]).toString();
}

bool NameListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount())
        return false;
    // The texts stay; the rows no longer list them.
    beginRemoveRows(parent, row, row + count - 1);
    order_.erase(order_.begin() + row, order_.begin() + row + count);
    endRemoveRows();
    // Once no row is left, the shared text and offsets are dropped as well.
    if (order_.empty()) {
        texts_.clear();
        ends_.clear();
    }
    return true;
}

NameListModel* UseNameList(QComboBox* box)
{
    auto* model = new NameListModel(box);
    box->setModel(model);
    if (auto* rows = qobject_cast<QListView*>(box->view()))
        rows->setUniformItemSizes(true);
    return model;
}
