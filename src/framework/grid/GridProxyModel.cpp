/*
 * Sits between a grid and its source model: it hides rows by the grid's criteria and row
 * predicate, and it overrides captions, alignment, header looks and editability by column number.
 * Criteria are compiled lazily into resolved model columns. The first filterAcceptsRow after a
 * change of the criteria or of the source's columns rebuilds them, so column signals only mark
 * them stale. Every criteria or predicate change goes through applyFilter, which wraps the full
 * invalidate in filterAboutToChange and filterChanged so a view can keep its current row across
 * it.
 */
#include "framework/grid/GridProxyModel.h"

#include "framework/grid/ModelRoles.h"
#include "session/TypeMapping.h"

#include <QLocale>
#include <cmath>

namespace vorix {

namespace {

// Tries the C locale first, then Brazilian Portuguese, so "1.5" and "1,5" both give 1.5; text that
// neither locale reads gives nullopt, and so does empty text.
std::optional<double> parseNumber(const QString &text)
{
    bool ok = false;
    double value = text.toDouble(&ok);
    if (!ok)
        value = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(text, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

bool isNumber(const QVariant &value)
{
    // Relies on isNumericType for which metatypes count as numbers; a numeric string does not
    // count, it is matched by its text instead.
    return isNumericType(value.metaType());
}

bool sameNumber(double a, double b)
{
    // The tolerance grows with the larger magnitude: 0.1+0.2 equals 0.3, and near 1e12 values up
    // to 1000 apart count as equal.
    return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)});
}

// The text of a display value without copying it when it already is a string:
// filtering runs this for every row.
template <typename Test>
bool testText(const QVariant &value, Test test)
{
    // When the variant holds a QString, its stored string is viewed in place; any other type is
    // converted to a temporary string first.
    if (value.typeId() == QMetaType::QString)
        return test(QStringView(*static_cast<const QString *>(value.constData())));
    const QString text = value.toString();
    return test(QStringView(text));
}

} // namespace

GridProxyModel::GridProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // Sorting reads the raw edit values, so numbers and dates sort by value rather than by their
    // displayed text.
    setSortRole(Qt::EditRole);
}

GridProxyModel::~GridProxyModel() = default;

void GridProxyModel::setSourceModel(QAbstractItemModel *model)
{
    // Drops the previous source's connections first, so a model that is no longer the source
    // cannot mark the compiled criteria stale.
    for (const auto &connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    // Column numbers found for the old model mean nothing for the new one.
    m_compiledValid = false;
    QSortFilterProxyModel::setSourceModel(model);
    // A null model leaves no connections; compile will then resolve no column and every criterion
    // counts as unresolved.
    if (!model)
        return;
    const auto columnsChanged = [this] { markColumnsChanged(); };
    m_sourceConnections = {
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this, columnsChanged),
        connect(model, &QAbstractItemModel::modelReset, this, columnsChanged),
        connect(model, &QAbstractItemModel::columnsInserted, this, columnsChanged),
        connect(model, &QAbstractItemModel::columnsRemoved, this, columnsChanged),
        connect(model, &QAbstractItemModel::columnsMoved, this, columnsChanged),
        connect(model, &QAbstractItemModel::headerDataChanged, this,
                [this](Qt::Orientation orientation) {
                    // Only horizontal headers carry field names, so row header changes leave the
                    // compiled columns alone.
                    if (orientation == Qt::Horizontal)
                        markColumnsChanged();
                }),
    };
}

int GridProxyModel::sourceColumnOf(const QString &field) const
{
    const QAbstractItemModel *model = sourceModel();
    if (!model || field.isEmpty())
        return -1;
    const int count = model->columnCount();
    // Linear scan; the first column whose field name matches wins, so duplicate names resolve to
    // the leftmost one.
    for (int column = 0; column < count; ++column)
        if (model->headerData(column, Qt::Horizontal, FieldNameRole).toString().compare(field, Qt::CaseInsensitive) == 0)
            return column;
    return -1;
}

QString GridProxyModel::fieldOf(int sourceColumn) const
{
    const QAbstractItemModel *model = sourceModel();
    return model ? model->headerData(sourceColumn, Qt::Horizontal, FieldNameRole).toString() : QString();
}

void GridProxyModel::setCriterion(const FilterCriterion &criterion)
{
    QList<FilterCriterion> criteria = m_criteria;
    // The replaced criterion is removed and the new one appended, so a renewed criterion moves to
    // the end of the evaluation order.
    criteria.removeIf([&](const FilterCriterion &c) { return c.field.compare(criterion.field, Qt::CaseInsensitive) == 0; });
    criteria.append(criterion);
    setCriteria(criteria);
}

void GridProxyModel::setCriteria(const QList<FilterCriterion> &criteria)
{
    m_criteria = criteria;
    m_compiledValid = false;
    applyFilter();
}

void GridProxyModel::removeCriterion(const QString &field)
{
    QList<FilterCriterion> criteria = m_criteria;
    // Refilters only when some criterion was actually removed; an unknown field does nothing.
    if (criteria.removeIf([&](const FilterCriterion &c) { return c.field.compare(field, Qt::CaseInsensitive) == 0; }) > 0)
        setCriteria(criteria);
}

void GridProxyModel::clearCriteria()
{
    // Clearing an empty list emits nothing and keeps the current mapping.
    if (!m_criteria.isEmpty())
        setCriteria({});
}

void GridProxyModel::setRowPredicate(RowPredicate predicate)
{
    // The compiled criteria stay valid: a predicate works on source rows and never on columns.
    m_predicate = std::move(predicate);
    applyFilter();
}

void GridProxyModel::refilter()
{
    applyFilter();
}

void GridProxyModel::applyFilter()
{
    emit filterAboutToChange();
    // A full rebuild of the row mapping: cheaper than announcing every
    // removed and inserted range when a keystroke hides most of the rows.
    invalidate();
    emit filterChanged();
}

// Runs lazily from the const filterAcceptsRow, which is why the compiled state is mutable.
void GridProxyModel::compile() const
{
    m_compiled.clear();
    m_unresolved = false;
    for (const FilterCriterion &criterion : m_criteria) {
        Compiled compiled;
        compiled.column = sourceColumnOf(criterion.field);
        // One unresolved field is enough to reject every row in filterAcceptsRow, while the
        // remaining criteria are still compiled.
        if (compiled.column < 0) {
            m_unresolved = true;
            continue;
        }
        compiled.op = criterion.op;
        compiled.text = criterion.text;
        compiled.matcher = QStringMatcher(criterion.text, Qt::CaseInsensitive);
        // Only Equals needs a number, and spaces around it are ignored, so " 10 " compiles to 10.
        if (criterion.op == FilterOperator::Equals)
            compiled.number = parseNumber(criterion.text.trimmed());
        m_compiled.push_back(std::move(compiled));
    }
    m_compiledValid = true;
}

bool GridProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!m_compiledValid)
        compile();
    if (m_unresolved)
        return false;
    for (const Compiled &criterion : m_compiled)
        if (!accepts(criterion, sourceRow, sourceParent))
            return false;
    return !m_predicate || m_predicate(sourceRow);
}

bool GridProxyModel::accepts(const Compiled &criterion, int sourceRow, const QModelIndex &parent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, criterion.column, parent);
    if (criterion.op == FilterOperator::Contains) {
        if (criterion.text.isEmpty())
            return true;
        return testText(index.data(Qt::DisplayRole),
                        [&](QStringView text) { return criterion.matcher.indexIn(text) >= 0; });
    }
    // Numeric path: a criterion "10" matches a raw 10.0 whatever its display text is; when that
    // fails, the display text comparison below still gets a chance.
    if (criterion.number) {
        const QVariant raw = index.data(Qt::EditRole);
        if (isNumber(raw) && sameNumber(raw.toDouble(), *criterion.number))
            return true;
    }
    // Whole text, case-insensitive: "ana" matches "ANA" but not "Ana Paula"; an empty criterion
    // text matches only cells whose displayed text is empty.
    return testText(index.data(Qt::DisplayRole),
                    [&](QStringView text) { return text.compare(criterion.text, Qt::CaseInsensitive) == 0; });
}

void GridProxyModel::setColumnSettings(std::vector<std::optional<ColumnSettings>> settings)
{
    m_settings = std::move(settings);
    // With no columns there is no valid range to announce; with no rows only the headers are
    // announced, since cell alignment may change too.
    if (const int columns = columnCount(); columns > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columns - 1), {Qt::TextAlignmentRole});
    }
}

void GridProxyModel::setReadOnly(bool readOnly)
{
    // Emits nothing; views see the new editability when they next ask for flags.
    m_readOnly = readOnly;
}

void GridProxyModel::setHeaderStyle(const QColor &background, const QColor &text, const QFont &font)
{
    m_headerBackground = background;
    m_headerText = text;
    m_headerFont = font;
    if (const int columns = columnCount(); columns > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
}

// Columns are never filtered: proxy and source columns are the same.
const GridProxyModel::ColumnSettings *GridProxyModel::settingsOf(int column) const
{
    // Null for columns outside the settings or without a definition, and callers then fall back to
    // the source.
    if (column < 0 || column >= int(m_settings.size()) || !m_settings[column])
        return nullptr;
    return &*m_settings[column];
}

QVariant GridProxyModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::TextAlignmentRole) {
        // A column without its own alignment keeps whatever the source returns.
        if (const ColumnSettings *settings = settingsOf(index.column()); settings && settings->alignment)
            return settings->alignment->toInt();
    }
    return QSortFilterProxyModel::data(index, role);
}

QVariant GridProxyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QSortFilterProxyModel::headerData(section, orientation, role);
    const ColumnSettings *settings = settingsOf(section);
    const CellStyle *style = settings && settings->headerStyle ? &*settings->headerStyle : nullptr;
    switch (role) {
    case Qt::DisplayRole:
        // A defined column always shows its caption, even an empty one, rather than the source
        // header.
        if (settings)
            return settings->caption;
        break;
    case Qt::BackgroundRole:
        // Precedence: the column's header style, then the grid-wide header colour, then the source
        // model.
        if (style && style->background.isValid())
            return style->background;
        if (m_headerBackground.isValid())
            return m_headerBackground;
        break;
    case Qt::ForegroundRole:
        if (style && style->text.isValid())
            return style->text;
        if (m_headerText.isValid())
            return m_headerText;
        break;
    case Qt::FontRole:
        // Bold builds on the grid header font, or on a default font when none was set.
        if (style && style->bold) {
            QFont font = m_headerFont.value_or(QFont());
            font.setBold(true);
            return font;
        }
        if (m_headerFont)
            return *m_headerFont;
        break;
    default:
        break;
    }
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

Qt::ItemFlags GridProxyModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QSortFilterProxyModel::flags(index);
    const ColumnSettings *settings = settingsOf(index.column());
    // Either the whole grid or the column being read-only removes editing; neither can add editing
    // that the source did not allow.
    if (m_readOnly || (settings && settings->readOnly))
        flags &= ~Qt::ItemIsEditable;
    return flags;
}

} // namespace vorix
