#pragma once

#include "framework/grid/GridDefinitions.h"

#include <QList>
#include <QSortFilterProxyModel>
#include <QStringMatcher>
#include <functional>
#include <optional>
#include <vector>

namespace vorix {

// What a grid puts between itself and the dataset: its own filter criteria on
// top of the rows the model presents, and the captions, alignment and
// read-only columns of the grid's layout.
class GridProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using RowPredicate = std::function<bool(int sourceRow)>;

    explicit GridProxyModel(QObject *parent = nullptr);
    ~GridProxyModel() override;

    void setSourceModel(QAbstractItemModel *model) override;

    // The model column whose field name is `field` (ignoring case), -1 when
    // there is none.
    int sourceColumnOf(const QString &field) const;
    QString fieldOf(int sourceColumn) const;

    // One criterion per field: setting one replaces the field's earlier one.
    // All criteria and the predicate must accept a row for it to be shown.
    // A criterion on a field the model lacks shows no row.
    void setCriterion(const FilterCriterion &criterion);
    void setCriteria(const QList<FilterCriterion> &criteria);
    void removeCriterion(const QString &field);
    void clearCriteria();
    QList<FilterCriterion> criteria() const { return m_criteria; }
    void setRowPredicate(RowPredicate predicate);
    // Filters again, for when what the predicate looks at has changed.
    void refilter();

    // Layout of the model's columns (by column number), set by the grid.
    struct ColumnSettings {
        QString caption;
        std::optional<Qt::Alignment> alignment;
        bool readOnly = false;
        std::optional<CellStyle> headerStyle;
    };
    void setColumnSettings(std::vector<std::optional<ColumnSettings>> settings);
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    void setHeaderStyle(const QColor &background, const QColor &text, const QFont &font);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // Around every change of the grid's criteria or predicate.
    void filterAboutToChange();
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    struct Compiled {
        int column = -1;
        FilterOperator op = FilterOperator::Contains;
        QString text;
        QStringMatcher matcher;
        std::optional<double> number;
    };

    void compile() const;
    void markColumnsChanged() { m_compiledValid = false; }
    void applyFilter();
    bool accepts(const Compiled &criterion, int sourceRow, const QModelIndex &parent) const;
    const ColumnSettings *settingsOf(int column) const;

    QList<FilterCriterion> m_criteria;
    // Criteria with their columns resolved, rebuilt on first use after the
    // criteria or the model's columns change.
    mutable std::vector<Compiled> m_compiled;
    mutable bool m_compiledValid = true;
    mutable bool m_unresolved = false;
    RowPredicate m_predicate;
    std::vector<std::optional<ColumnSettings>> m_settings;
    bool m_readOnly = false;
    QColor m_headerBackground;
    QColor m_headerText;
    std::optional<QFont> m_headerFont;
    QList<QMetaObject::Connection> m_sourceConnections;
};

} // namespace vorix
