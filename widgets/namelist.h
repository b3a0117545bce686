// The list of a name box that may hold many names: their texts kept in one string, put in at
// once and replaced whole, its rows all of one height in the open list, so that neither filling
// the list nor its first opening goes through every row.
#pragma once

#include <QAbstractListModel>
#include <QString>

#include <vector>

class QComboBox;

class NameListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // The names held one after another in `texts`, name i ending where `ends[i]` says, listed
    // in the order `order` gives their positions.
    void SetNames(QString texts, std::vector<qsizetype> ends, std::vector<int> order);
    // The first row whose text is exactly `text`; -1 when there is none.
    int RowOf(const QString& text) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

private:
    QStringView Name(int entry) const;

    QString texts_;
    std::vector<qsizetype> ends_;
    std::vector<int> order_; // row -> name
};

// Gives the box a NameListModel for its list and returns it.
NameListModel* UseNameList(QComboBox* box);
