#pragma once

#include <QAbstractTableModel>

namespace area {

class WorldSession;

// The areas of the world as rows: the file with its unsaved marker, the area's name, its
// vnum ranges and how many rooms, mobiles and objects it holds. Read from the documents as
// they are now; rows follow the world's signals.
class AreasTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column { File, Name, Vnums, Rooms, Mobiles, Objects, ColumnCount };

    explicit AreasTableModel(WorldSession& world, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    WorldSession& world_;
};

} // namespace area
