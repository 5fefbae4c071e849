// The data module's heaviest datasets for the demo customer of agent "mcosta"
// with the most orders: opening each one through its chain (query, provider,
// client dataset with masks) against running its statement alone on the same
// connection, every value read. Then the attendance's price list: its load
// with the key list of its products, and one keystroke in its search box over
// the whole list. Run by scripts/bench, which starts a cluster and names it in
// TM_BENCH_ERPDB.
#include "BenchCluster.h"
#include "framework/data/TDataSetModel.h"
#include "framework/grid/TcxGridBandedView.h"
#include "session/SqlStatement.h"
#include "telemarketing/attendance/PriceListGrid.h"
#include "telemarketing/attendance/PriceListLoad.h"
#include "telemarketing/attendance/ProductFilter.h"
#include "telemarketing/data/DataSetDump.h"
#include "telemarketing/data/TDMTelemarketing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlRecord>
#include <benchmark/benchmark.h>
#include <memory>

using namespace vorix;

namespace {

struct Session {
    std::unique_ptr<TGlobal_Library> library;
    std::unique_ptr<TDMTelemarketing> module;
    CustomerSample sample;
    QString error;
};

Session &session()
{
    static Session made = [] {
        Session s;
        try {
            s.library = openAgentSession(QStringLiteral("mcosta"));
            TGlobal_Library::setInstance(s.library.get());
            s.module = std::make_unique<TDMTelemarketing>();
            SqlStatement busiest(QStringLiteral(
                "SELECT p.codigo_cliente FROM vorix_ven.pedido p"
                " JOIN vorix_fin.cliente_representante cr ON cr.codigo_cliente = p.codigo_cliente"
                " WHERE p.codigo_empresa = 1 AND cr.codigo_representante = 101"
                " GROUP BY p.codigo_cliente ORDER BY count(*) DESC, 1 LIMIT 1"));
            busiest.exec();
            if (!busiest.next()) {
                s.error = QStringLiteral("no customer of mcosta with orders");
                return s;
            }
            s.sample = CustomerSample::read(busiest.value(0).toDouble(), 1);
        } catch (const std::exception &error) {
            s.error = QString::fromUtf8(error.what());
        }
        return s;
    }();
    return made;
}

// The statement behind the client dataset alone, bound with the same values.
double rawMs(TClientDataSet &dataSet, int &rows)
{
    const TSQLQuery &query = *dataSet.Provider()->DataSet();
    QElapsedTimer timer;
    timer.start();
    SqlStatement statement(query.SQL());
    for (const QString &name : TSQLQuery::parameterNames(query.SQL()))
        statement.bind(name, dataSet.Params().value(name));
    statement.exec();
    const int columns = statement.record().count();
    rows = 0;
    while (statement.next()) {
        for (int i = 0; i < columns; ++i)
            benchmark::DoNotOptimize(statement.value(i));
        ++rows;
    }
    return timer.nsecsElapsed() / 1e6;
}

void BM_OpenDataSet(benchmark::State &state, const char *name)
{
    Session &s = session();
    if (!s.error.isEmpty()) {
        state.SkipWithError(qPrintable(s.error));
        return;
    }
    auto *dataSet = qobject_cast<TClientDataSet *>(s.module->dataSet(QString::fromLatin1(name)));
    if (!dataSet) {
        state.SkipWithError("no such client dataset");
        return;
    }
    bindSampleParameters(*dataSet, s.sample);
    double opened = 0;
    double raw = 0;
    int rawRows = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        try {
            dataSet->Close();
            dataSet->Open();
        } catch (const std::exception &error) {
            state.SkipWithError(error.what());
            return;
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        opened += ms;
        state.SetIterationTime(ms / 1000);
        raw += rawMs(*dataSet, rawRows);
    }
    if (rawRows != dataSet->RecordCount())
        state.SkipWithError("the dataset and the statement read different row counts");
    state.counters["rows"] = dataSet->RecordCount();
    state.counters["raw_ms"] = raw / state.iterations();
    state.counters["ratio_to_raw"] = opened / raw;
}
// The price list as the attendance loads it for the sample customer: the
// statement through the dataset chain, then key list 12 filled with its
// products; against the statement alone.
void BM_PriceListLoad(benchmark::State &state)
{
    Session &s = session();
    if (!s.error.isEmpty()) {
        state.SkipWithError(qPrintable(s.error));
        return;
    }
    TClientDataSet &precos = s.module->CDS_ConsultaPrecos;
    bindSampleParameters(precos, s.sample);
    const TParams &bound = precos.Params();
    auto param = [&](const char *name) { return bound.value(QString::fromLatin1(name)).toDouble(); };
    ParametrosConsultaPrecos p;
    p.codigo_representante = param("codigo_representante");
    p.codigo_cliente = param("codigo_cliente");
    p.codigo_empresa = param("codigo_empresa");
    p.sequencial_condicao_pagamento = param("sequencial_condicao_pagamento");
    p.sequencial_tabela_preco = param("sequencial_tabela_preco");
    // One load first, untimed, as the attendance has loaded lists before: the
    // connection's first run of the statements is not what an agent waits for.
    try {
        PriceListLoad::abreListaPrecos(precos, p);
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
        return;
    }
    double loaded = 0;
    double keyList = 0;
    double raw = 0;
    int rawRows = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        qint64 opened = 0;
        try {
            // PriceListLoad::abreListaPrecos, timed in its two steps.
            precos.Close();
            PriceListLoad::bindParametros(precos, p);
            precos.Open();
            opened = timer.nsecsElapsed();
            PriceListLoad::preencheListaProdutos(precos);
        } catch (const std::exception &error) {
            state.SkipWithError(error.what());
            return;
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        loaded += ms;
        keyList += ms - opened / 1e6;
        state.SetIterationTime(ms / 1000);
        raw += rawMs(precos, rawRows);
    }
    SqlStatement keys(QStringLiteral("SELECT count(*) FROM vorix.clausula_in WHERE chave = :CHAVE"));
    keys.bind(QStringLiteral("CHAVE"), PriceListLoad::kListaProdutos).exec();
    keys.next();
    if (rawRows != precos.RecordCount() || keys.value(0).toInt() != rawRows)
        state.SkipWithError("the list, the statement and key list 12 hold different products");
    state.counters["rows"] = precos.RecordCount();
    state.counters["key_list_ms"] = keyList / state.iterations();
    state.counters["raw_ms"] = raw / state.iterations();
    state.counters["ratio_to_raw"] = loaded / raw;
}

// One keystroke in the price list's search box ("Descrição" contains) over the
// loaded list shown in its banded grid: the criterion and the grid's refilter.
// Each iteration types one more letter of a word, then starts the word again.
void BM_PriceListKeystroke(benchmark::State &state)
{
    Session &s = session();
    if (!s.error.isEmpty()) {
        state.SkipWithError(qPrintable(s.error));
        return;
    }
    TClientDataSet &precos = s.module->CDS_ConsultaPrecos;
    if (!precos.Active()) {
        bindSampleParameters(precos, s.sample);
        precos.Open();
    }
    TcxGridBandedView grid;
    grid.resize(1400, 600);
    grid.setSourceModel(new TDataSetModel(&precos, &grid));
    grid.setBands(PriceListGrid::bandas());
    grid.setColumns(PriceListGrid::colunas());
    ProductFilter filter;
    filter.setOpcaoPesquisa(PriceListRules::OpcaoPesquisa::Descricao);
    QObject::connect(&filter, &ProductFilter::pesquisaAlterada, &grid, [&] {
        if (const std::optional<FilterCriterion> criterio = filter.criterioPesquisa())
            grid.setFilterCriteria({*criterio});
        else
            grid.clearFilterCriteria();
    });
    const QString word = QStringLiteral("ARROZ");
    int typed = 0;
    for (auto _ : state) {
        typed = typed % word.size() + 1;
        const QString text = word.left(typed);
        QElapsedTimer timer;
        timer.start();
        filter.setTextoPesquisa(text);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
    state.counters["rows"] = precos.RecordCount();
    state.counters["shown"] = grid.model()->rowCount();
}

BENCHMARK(BM_PriceListLoad)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PriceListKeystroke)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenDataSet, price_grid, "CDS_ConsultaPrecos")->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenDataSet, latest_purchases, "CDS_UltimasCompras")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenDataSet, receivables, "CDS_TitulosReceber")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenDataSet, order_items, "CDS_ItemPedidoEdicao")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenDataSet, network_credit, "CDS_Credito_Rede")->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    useBenchCluster();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The module empties the staged items on its way out: before the connection goes.
    session().module.reset();
    TGlobal_Library::setInstance(nullptr);
    session().library.reset();
    return 0;
}
