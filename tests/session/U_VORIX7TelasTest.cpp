/*
 * Checks, through GoogleTest, how the screen helpers of session/U_VORIX7.h treat real Qt widgets:
 * which controls are disabled or made read-only and then restored, how a check box state is set
 * without signals, how text markers are replaced, and how check box states are saved per screen
 * class to a file under the user's cache and read back. The file tests share a fixture that points
 * XDG_CACHE_HOME at a temporary folder for the whole suite and empties the module's folder before
 * each test, so every test starts with no saved file. Tables of cases drive the parameterized
 * suites, each case's name field becoming the test name, and the last table lists what may stand
 * at the file's path and must be neither read nor written.
 */
#include "session/U_VORIX7.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// Stand-ins for the screens and for control classes the module will have.
class TF_Teste : public QWidget {
    Q_OBJECT
};
// A second screen class, so two sections with different tags can share one file.
class TF_Teste2 : public QWidget {
    Q_OBJECT
};
namespace vorix {
// Named as the data-aware edit of the screens (not linked into this program).
class TDBEdit : public QLineEdit {
    Q_OBJECT
};
} // namespace vorix
// A QLineEdit subclass; the cases expect HabilitaControles to disable it, while a plain QLineEdit
// or TDBEdit is only made read-only.
class EditDerivado : public QLineEdit {
    Q_OBJECT
};
// A QCheckBox subclass: MarcaCheckBox leaves it unchanged, FiltrosTela writes it with valor 0 even
// when checked, and a read does not change it.
class CheckBoxDerivado : public QCheckBox {
    Q_OBJECT
};
namespace vorix {
// Declared inside a namespace so the test can show that the section tag carries only the bare
// class name.
class TF_Outra : public QWidget {
    Q_OBJECT
};
} // namespace vorix

namespace {

using vorix::FiltrosTela;
using vorix::HabilitaControles;
using vorix::MarcaCheckBox;
using vorix::SubstituiTexto;

// ---------------------------------------------------------------- HabilitaControles

enum class Efeito { SomenteLeitura, Desabilita, Mantem };

// One widget type for the parameterized HabilitaControles test: the test-name suffix, a factory
// for a fresh unparented widget, and the effect expected when the panel is turned off.
struct CasoControle {
    const char *nome;
    // Called once per test; the panel takes ownership when the widget is reparented, and deletes
    // it.
    std::function<QWidget *()> criar;
    Efeito efeito;
};

// Reads readOnly by name so it works on any widget; a type without that property yields an invalid
// QVariant, which converts to false.
bool somenteLeitura(QWidget *w)
{
    return w->property("readOnly").toBool();
}

class TelasHabilitaControlesPorTipo : public ::testing::TestWithParam<CasoControle> {};

// Turning off must give the type's own effect, and turning back on must leave every type enabled
// and not read-only, whatever that effect was.
TEST_P(TelasHabilitaControlesPorTipo, DisablingAndEnablingAgain)
{
    QWidget painel;
    QWidget *controle = GetParam().criar();
    // The control must be a child of the panel for the call on the panel to reach it.
    controle->setParent(&painel);

    HabilitaControles(&painel, false);
    switch (GetParam().efeito) {
    case Efeito::SomenteLeitura:
        EXPECT_TRUE(controle->isEnabled());
        EXPECT_TRUE(somenteLeitura(controle));
        break;
    case Efeito::Desabilita:
        EXPECT_FALSE(controle->isEnabled());
        break;
    // Display widgets, containers, the table view and the combo box stay enabled when the panel is
    // turned off.
    case Efeito::Mantem:
        EXPECT_TRUE(controle->isEnabled());
        break;
    }

    HabilitaControles(&painel, true);
    EXPECT_TRUE(controle->isEnabled());
    EXPECT_FALSE(somenteLeitura(controle));
}

// A line edit with an input mask is expected to be disabled, not made read-only like a plain one.
QLineEdit *editComMascara()
{
    auto *e = new QLineEdit;
    e->setInputMask(QStringLiteral("99/99/9999"));
    return e;
}

// A group box with no children; like any container it is expected to stay enabled.
QGroupBox *grupoVazio()
{
    return new QGroupBox;
}

// Each case's nome becomes the test-name suffix, so names must be unique and valid as identifiers.
INSTANTIATE_TEST_SUITE_P(
    Tipos, TelasHabilitaControlesPorTipo,
    ::testing::Values(
        CasoControle{"LineEdit", [] { return new QLineEdit; }, Efeito::SomenteLeitura},
        CasoControle{"DataAwareEdit", [] { return new vorix::TDBEdit; }, Efeito::SomenteLeitura},
        CasoControle{"MaskedEdit", [] { return editComMascara(); }, Efeito::Desabilita},
        CasoControle{"LineEditSubclass", [] { return new EditDerivado; }, Efeito::Desabilita},
        CasoControle{"TextEdit", [] { return new QTextEdit; }, Efeito::Desabilita},
        CasoControle{"PlainTextEdit", [] { return new QPlainTextEdit; }, Efeito::Desabilita},
        CasoControle{"PushButton", [] { return new QPushButton; }, Efeito::Desabilita},
        CasoControle{"ToolButton", [] { return new QToolButton; }, Efeito::Desabilita},
        CasoControle{"CheckBox", [] { return new QCheckBox; }, Efeito::Desabilita},
        CasoControle{"DerivedCheckBox", [] { return new CheckBoxDerivado; }, Efeito::Desabilita},
        CasoControle{"RadioButton", [] { return new QRadioButton; }, Efeito::Desabilita},
        CasoControle{"DateEdit", [] { return new QDateEdit; }, Efeito::Desabilita},
        CasoControle{"DateTimeEdit", [] { return new QDateTimeEdit; }, Efeito::Desabilita},
        CasoControle{"SpinBox", [] { return new QSpinBox; }, Efeito::Desabilita},
        CasoControle{"DoubleSpinBox", [] { return new QDoubleSpinBox; }, Efeito::Desabilita},
        CasoControle{"Label", [] { return new QLabel; }, Efeito::Mantem},
        CasoControle{"Frame", [] { return new QFrame; }, Efeito::Mantem},
        CasoControle{"EmptyGroupBox", [] { return grupoVazio(); }, Efeito::Mantem},
        CasoControle{"TableView", [] { return new QTableView; }, Efeito::Mantem},
        CasoControle{"ComboBox", [] { return new QComboBox; }, Efeito::Mantem}),
    [](const auto &info) { return std::string(info.param.nome); });

// Containers stay enabled (the panel, the group box and the scroll area) while the controls inside
// them change, including those in the scroll area's content widget.
TEST(TelasHabilitaControles, RecursesIntoContainersAndKeepsThemEnabled)
{
    QFrame painel;
    auto *grupo = new QGroupBox(&painel);
    auto *edit = new QLineEdit(grupo);
    auto *botao = new QPushButton(grupo);
    auto *rolagem = new QScrollArea(&painel);
    auto *conteudo = new QWidget;
    auto *editRolagem = new QLineEdit(conteudo);
    auto *botaoRolagem = new QPushButton(conteudo);
    // setWidget moves the content under the scroll area's viewport, so it can only be reached by
    // descending through the scroll area's children.
    rolagem->setWidget(conteudo);

    HabilitaControles(&painel, false);
    EXPECT_TRUE(painel.isEnabled());
    EXPECT_TRUE(grupo->isEnabled());
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_FALSE(botao->isEnabled());
    EXPECT_TRUE(rolagem->isEnabled());
    EXPECT_TRUE(editRolagem->isReadOnly());
    EXPECT_FALSE(botaoRolagem->isEnabled());

    HabilitaControles(&painel, true);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_TRUE(botao->isEnabled());
    EXPECT_FALSE(editRolagem->isReadOnly());
    EXPECT_TRUE(botaoRolagem->isEnabled());
}

// Compound controls own inner line edits; walking the panel must not change the spin box's editor
// or the editable combo's editor.
TEST(TelasHabilitaControles, LeavesTheInnerPartsOfCompoundControlsAlone)
{
    QWidget painel;
    auto *spin = new QSpinBox(&painel);
    // Set beforehand, so the check after re-enabling shows that the inner editor kept the
    // read-only state the spin box gave it.
    spin->setReadOnly(true);
    auto *combo = new QComboBox(&painel);
    combo->setEditable(true);

    HabilitaControles(&painel, false);
    // The combo itself stays enabled, and its inner edit must not be made read-only either.
    EXPECT_FALSE(combo->lineEdit()->isReadOnly());

    HabilitaControles(&painel, true);
    EXPECT_TRUE(spin->findChild<QLineEdit *>()->isReadOnly()) << "the spin box's own editor was made editable";
}

// ---------------------------------------------------------------- MarcaCheckBox

struct Contadores {
    // Counts each of the three signals a check box may emit when its state changes; a total() of 0
    // means no handler ran.
    int clicked = 0;
    int toggled = 0;
    int stateChanged = 0;
    int total() const { return clicked + toggled + stateChanged; }
};

// The lambdas capture c by reference, so c must stay alive while cb can still emit.
void contar(QCheckBox *cb, Contadores &c)
{
    QObject::connect(cb, &QCheckBox::clicked, [&c] { ++c.clicked; });
    QObject::connect(cb, &QCheckBox::toggled, [&c] { ++c.toggled; });
    QObject::connect(cb, &QCheckBox::stateChanged, [&c] { ++c.stateChanged; });
}

// MarcaCheckBox must change the state without emitting anything, yet leave the connections in
// place.
TEST(TelasMarcaCheckBox, SetsTheStateWithoutRunningHandlersAndKeepsThemAttached)
{
    QCheckBox cb;
    Contadores c;
    contar(&cb, c);

    MarcaCheckBox(true, &cb);
    EXPECT_TRUE(cb.isChecked());
    MarcaCheckBox(false, &cb);
    EXPECT_FALSE(cb.isChecked());
    EXPECT_EQ(c.total(), 0);

    // From unchecked, a click fires each signal once, which proves the handlers survived the
    // silent changes.
    cb.click();
    EXPECT_TRUE(cb.isChecked());
    EXPECT_EQ(c.clicked, 1);
    EXPECT_EQ(c.toggled, 1);
    EXPECT_EQ(c.stateChanged, 1);
}

// Only an exact QCheckBox is acted on; a subclass and a radio button stay unchecked, and a null
// pointer must be accepted without a crash.
TEST(TelasMarcaCheckBox, LeavesOtherComponentsAlone)
{
    CheckBoxDerivado derivado;
    MarcaCheckBox(true, &derivado);
    EXPECT_FALSE(derivado.isChecked());

    QRadioButton radio;
    MarcaCheckBox(true, &radio);
    EXPECT_FALSE(radio.isChecked());

    MarcaCheckBox(true, nullptr);
}

// ---------------------------------------------------------------- SubstituiTexto

struct CasoSubstituicao {
    // Input text, the marker to look for, its replacement and the expected result, all as UTF-8.
    const char *texto;
    const char *procura;
    const char *troca;
    const char *esperado;
};

class TelasSubstituiTexto : public ::testing::TestWithParam<CasoSubstituicao> {};

TEST_P(TelasSubstituiTexto, Replaces)
{
    const auto &c = GetParam();
    EXPECT_EQ(SubstituiTexto(QString::fromUtf8(c.texto), QString::fromUtf8(c.procura), QString::fromUtf8(c.troca)),
              QString::fromUtf8(c.esperado));
}

// The cases fix the rules. Matching is case-sensitive. The scan runs left to right with no
// overlap, so "aaaa" with "aa" gives "bb" and "aaa" gives "ba". Inserted text is not scanned
// again, so replacing "a" with "aa" in "ab" gives "aab" rather than looping. An empty replacement
// deletes the marker, an empty marker or empty text returns the text unchanged, and non-ASCII
// characters survive.
INSTANTIATE_TEST_SUITE_P(
    Casos, TelasSubstituiTexto,
    ::testing::Values(
        CasoSubstituicao{"WHERE A = :CODIGO_EMPRESA OR B = :CODIGO_EMPRESA", ":CODIGO_EMPRESA", "12",
                         "WHERE A = 12 OR B = 12"},
        CasoSubstituicao{"x = :codigo_empresa", ":CODIGO_EMPRESA", "12", "x = :codigo_empresa"},
        CasoSubstituicao{"aaaa", "aa", "b", "bb"},
        CasoSubstituicao{"aaa", "aa", "b", "ba"},
        CasoSubstituicao{"ab", "a", "aa", "aab"},
        CasoSubstituicao{"a:Xb:X", ":X", "", "ab"},
        CasoSubstituicao{"sem marcador", ":X", "1", "sem marcador"},
        CasoSubstituicao{"texto", "", "1", "texto"},
        CasoSubstituicao{"", ":X", "1", ""},
        CasoSubstituicao{"preço :X", ":X", "ç", "preço ç"}));

// ---------------------------------------------------------------- FiltrosTela

// A screen with named check boxes.
template <typename Tela>
struct TelaComFiltros {
    // Declared before lista, so the check boxes (children of tela) outlive the non-owning pointers
    // in lista.
    Tela tela;
    QList<QWidget *> lista;

    // Creates a check box owned by the screen, names it so its line in the file can be matched,
    // and appends it to the list given to FiltrosTela.
    QCheckBox *adicionar(const char *nome, bool marcado = false)
    {
        auto *cb = new QCheckBox(&tela);
        cb->setObjectName(QString::fromLatin1(nome));
        cb->setChecked(marcado);
        lista << cb;
        return cb;
    }
};

// The user's cache is a temporary folder of the test's own; each test starts
// without the module's folder in it.
class TelasFiltrosTela : public ::testing::Test {
protected:
    // Records whether XDG_CACHE_HOME was set, and its value, so teardown can restore it or unset
    // it exactly; the temporary folder lives until teardown.
    static void SetUpTestSuite()
    {
        s_tmp = new QTemporaryDir;
        ASSERT_TRUE(s_tmp->isValid());
        s_cacheAnterior = qgetenv("XDG_CACHE_HOME");
        s_tinhaCache = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
        // From here on arquivoFiltrosTela() is expected to resolve under the temporary folder, as
        // FileIsInAFolderOfTheUserAlone checks.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(s_tmp->path()));
    }

    static void TearDownTestSuite()
    {
        // Restores the variable as it was found, since a set but empty variable differs from an
        // unset one.
        if (s_tinhaCache)
            qputenv("XDG_CACHE_HOME", s_cacheAnterior);
        else
            qunsetenv("XDG_CACHE_HOME");
        delete s_tmp;
        s_tmp = nullptr;
    }

    // A link left at the folder's name is removed as a link, which leaves the folder it points to
    // untouched.
    void SetUp() override
    {
        const QString pasta = QFileInfo(vorix::arquivoFiltrosTela()).path();
        if (QFileInfo(pasta).isSymLink())
            QFile::remove(pasta);
        else
            QDir(pasta).removeRecursively();
    }

    // Derived from the file path on each call, because that path depends on the environment set
    // for the suite.
    static QString pasta() { return QFileInfo(vorix::arquivoFiltrosTela()).path(); }

    // The module's folder as the first save makes it.
    static void criarPasta()
    {
        // Mode 0700 matches the folder a save creates, so files written by hand sit in a folder
        // that FiltrosTela accepts.
        ASSERT_TRUE(QDir().mkpath(pasta()));
        ASSERT_EQ(::chmod(QFile::encodeName(pasta()).constData(), 0700), 0);
    }

    // Returns an empty array when the file cannot be opened, so a missing file compares equal to
    // an empty one.
    static QByteArray conteudo()
    {
        QFile f(vorix::arquivoFiltrosTela());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void escrever(const QByteArray &dados) { escrever(vorix::arquivoFiltrosTela(), dados); }

    // Creates the folder first, then truncates and writes the file, which closes when f goes out
    // of scope; a failed ASSERT returns only from this helper.
    static void escrever(const QString &caminho, const QByteArray &dados)
    {
        criarPasta();
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dados);
    }

    // Owned from SetUpTestSuite to TearDownTestSuite; deleting it removes the folder and
    // everything the tests left in it.
    static QTemporaryDir *s_tmp;
    static QByteArray s_cacheAnterior;
    static bool s_tinhaCache;
};

QTemporaryDir *TelasFiltrosTela::s_tmp = nullptr;
QByteArray TelasFiltrosTela::s_cacheAnterior;
bool TelasFiltrosTela::s_tinhaCache = false;

// lstat reports a link's own mode rather than its target's, and the 07777 mask drops the file-type
// bits; nothing at the path gives mode_t(-1), which matches no real mode.
mode_t permissoes(const QString &caminho)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(caminho).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(-1);
}

TEST_F(TelasFiltrosTela, FileIsInAFolderOfTheUserAlone)
{
    // The file must be <XDG_CACHE_HOME>/vorix/FiltrosTelemarketing.ini, and a save must create the
    // folder as 0700 and the file as 0600, for the user alone.
    EXPECT_EQ(vorix::arquivoFiltrosTela(), s_tmp->path() + QStringLiteral("/vorix/FiltrosTelemarketing.ini"));

    TelaComFiltros<TF_Teste> t;
    t.adicionar("ckbA", true);
    // 'E' saves and 'L' reads; a lowercase 'e' also saves, as a later test shows.
    ASSERT_TRUE(FiltrosTela(QLatin1Char('E'), &t.tela, t.lista));
    EXPECT_EQ(permissoes(pasta()), mode_t(0700));
    EXPECT_EQ(permissoes(vorix::arquivoFiltrosTela()), mode_t(0600));
}

// A save must replace the file rather than rewrite it: an old name for the previous file keeps the
// previous bytes, and no temporary file is left behind.
TEST_F(TelasFiltrosTela, SavingWritesANewFileInsteadOfIntoTheOldOne)
{
    TelaComFiltros<TF_Teste> t;
    QCheckBox *a = t.adicionar("ckbA", true);
    ASSERT_TRUE(FiltrosTela(QLatin1Char('E'), &t.tela, t.lista));
    // A second name for the file as it is now, as an open file would be.
    const QString antigo = s_tmp->filePath(QStringLiteral("antigo.ini"));
    QFile::remove(antigo);
    // link() gives the current file a second name outside the folder, which keeps the previous
    // contents reachable after the next save.
    ASSERT_EQ(::link(QFile::encodeName(vorix::arquivoFiltrosTela()).constData(), QFile::encodeName(antigo).constData()), 0);
    const QByteArray antes = conteudo();

    a->setChecked(false);
    ASSERT_TRUE(FiltrosTela(QLatin1Char('E'), &t.tela, t.lista));

    QFile f(antigo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), antes);
    EXPECT_TRUE(conteudo().contains("valor=\"0\">ckbA<"));
    // The listing includes hidden and system entries, so a leftover temporary file of any name
    // would fail this check.
    EXPECT_EQ(QDir(pasta()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("FiltrosTelemarketing.ini")});
}

// An empty list returns false: a save creates no file, and a read returns false even when the
// screen's section exists.
TEST_F(TelasFiltrosTela, EmptyListDoesNothing)
{
    TF_Teste tela;
    EXPECT_FALSE(FiltrosTela(QLatin1Char('E'), &tela, {}));
    EXPECT_FALSE(QFile::exists(vorix::arquivoFiltrosTela()));

    escrever("<TF_Teste>\r\n<componentes>\r\n</componentes>\r\n</TF_Teste>\r\n");
    EXPECT_FALSE(FiltrosTela(QLatin1Char('L'), &tela, {}));
}

// Expected format: a tag line with the screen's class name, a componentes block with one line per
// box (valor -1 for checked, 0 for unchecked), and CRLF endings. A second screen's section is
// appended after the first, and saving the first screen again rewrites its lines where they stand.
TEST_F(TelasFiltrosTela, SavingBuildsOneSectionPerScreenAndReplacesLinesInPlace)
{
    TelaComFiltros<TF_Teste> a;
    QCheckBox *ativo = a.adicionar("ckbAtivo", true);
    a.adicionar("ckbInativo");
    TelaComFiltros<TF_Teste2> b;
    b.adicionar("ckbAtivo");

    ASSERT_TRUE(FiltrosTela(QLatin1Char('E'), &a.tela, a.lista));
    EXPECT_EQ(conteudo(), QByteArray("<TF_Teste>\r\n"
                                     "<componentes>\r\n"
                                     "componente valor=\"-1\">ckbAtivo</componente>\r\n"
                                     "componente valor=\"0\">ckbInativo</componente>\r\n"
                                     "</componentes>\r\n"
                                     "</TF_Teste>\r\n"));

    // A lowercase 'e' is also taken as a save.
    ASSERT_TRUE(FiltrosTela(QLatin1Char('e'), &b.tela, b.lista));
    ativo->setChecked(false);
    ASSERT_TRUE(FiltrosTela(QLatin1Char('E'), &a.tela, a.lista));
    EXPECT_EQ(conteudo(), QByteArray("<TF_Teste>\r\n"
                                     "<componentes>\r\n"
                                     "componente valor=\"0\">ckbAtivo</componente>\r\n"
                                     "componente valor=\"0\">ckbInativo</componente>\r\n"
                                     "</componentes>\r\n"
                                     "</TF_Teste>\r\n"
                                     "<TF_Teste2>\r\n"
                                     "<componentes>\r\n"
                                     "componente valor=\"0\">ckbAtivo</componente>\r\n"
                                     "</componentes>\r\n"
                                     "</TF_Teste2>\r\n"));
}

TEST_F(TelasFiltrosTela, SectionTagHoldsTheClassNameWithoutNamespace)
{
    TelaComFiltros<vorix::TF_Outra> t;
    t.adicionar("ckbA", true);
    ASSERT_TRUE(FiltrosTela(QLatin1Char('E'), &t.tela, t.lista));
    EXPECT_TRUE(conteudo().startsWith("<TF_Outra>\r\n"));
    EXPECT_TRUE(conteudo().endsWith("</TF_Outra>\r\n"));
}

// Reading sets each listed box from the file and emits no clicked, toggled or stateChanged; the
// saving screen is destroyed first, so only the file carries the states.
TEST_F(TelasFiltrosTela, RestoresStatesWithoutRunningHandlers)
{
    {
        TelaComFiltros<TF_Teste> anterior;
        anterior.adicionar("ckbA", true);
        anterior.adicionar("ckbB", false);
        ASSERT_TRUE(FiltrosTela(QLatin1Char('E'), &anterior.tela, anterior.lista));
    }

    TelaComFiltros<TF_Teste> t;
    QCheckBox *a = t.adicionar("ckbA", false);
    QCheckBox *b = t.adicionar("ckbB", true);
    Contadores ca, cb;
    contar(a, ca);
    contar(b, cb);

    EXPECT_TRUE(FiltrosTela(QLatin1Char('L'), &t.tela, t.lista));
    EXPECT_TRUE(a->isChecked());
    EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(ca.total() + cb.total(), 0);
}

// A read returns false and changes nothing when there is no file, and it creates no file; it also
// returns false when only another screen's section names the box.
TEST_F(TelasFiltrosTela, ReadingWithoutFileOrSectionChangesNothing)
{
    TelaComFiltros<TF_Teste> t;
    QCheckBox *a = t.adicionar("ckbA", true);
    EXPECT_FALSE(FiltrosTela(QLatin1Char('L'), &t.tela, t.lista));
    EXPECT_FALSE(QFile::exists(vorix::arquivoFiltrosTela()));

    // The other screen's section names the same check box.
    escrever("<TF_Teste2>\r\n<componentes>\r\ncomponente valor=\"0\">ckbA</componente>\r\n"
             "</componentes>\r\n</TF_Teste2>\r\n");
    EXPECT_FALSE(FiltrosTela(QLatin1Char('L'), &t.tela, t.lista));
    EXPECT_TRUE(a->isChecked());
}

// A box missing from its screen's section is added at the end of that section, even though another
// screen's section already names it, and that other section stays byte for byte.
TEST_F(TelasFiltrosTela, NewCheckBoxGoesIntoItsScreensSectionAndIsRestored)
{
    const QByteArray outra = "<TF_Teste2>\r\n<componentes>\r\n"
                             "componente valor=\"-1\">ckbNovo</componente>\r\n"
                             "</componentes>\r\n</TF_Teste2>\r\n";
    escrever(outra + "<TF_Teste>\r\n<componentes>\r\n"
                     "componente valor=\"0\">ckbVelho</componente>\r\n"
                     "</componentes>\r\n</TF_Teste>\r\n");
    {
        TelaComFiltros<TF_Teste> t;
        t.adicionar("ckbVelho", true);
        t.adicionar("ckbNovo", false);
        ASSERT_TRUE(FiltrosTela(QLatin1Char('E'), &t.tela, t.lista));
    }
    EXPECT_EQ(conteudo(), outra + "<TF_Teste>\r\n<componentes>\r\n"
                                  "componente valor=\"-1\">ckbVelho</componente>\r\n"
                                  "componente valor=\"0\">ckbNovo</componente>\r\n"
                                  "</componentes>\r\n</TF_Teste>\r\n");

    TelaComFiltros<TF_Teste> t;
    QCheckBox *velho = t.adicionar("ckbVelho", false);
    QCheckBox *novo = t.adicionar("ckbNovo", true);
    EXPECT_TRUE(FiltrosTela(QLatin1Char('L'), &t.tela, t.lista));
    EXPECT_TRUE(velho->isChecked());
    EXPECT_FALSE(novo->isChecked());
}

// Names match whole. The checked ckbAtivoCliente and xckbAtivo do not set ckbAtivo, and a save
// appends a new ckbAtivo line instead of rewriting either of them.
TEST_F(TelasFiltrosTela, MatchesComponentNamesExactly)
{
    const QByteArray secao = "<TF_Teste>\r\n<componentes>\r\n"
                             "componente valor=\"-1\">ckbAtivoCliente</componente>\r\n"
                             "componente valor=\"-1\">xckbAtivo</componente>\r\n"
                             "</componentes>\r\n</TF_Teste>\r\n";
    escrever(secao);

    TelaComFiltros<TF_Teste> t;
    QCheckBox *ativo = t.adicionar("ckbAtivo", false);
    EXPECT_TRUE(FiltrosTela(QLatin1Char('L'), &t.tela, t.lista));
    EXPECT_FALSE(ativo->isChecked());

    ASSERT_TRUE(FiltrosTela(QLatin1Char('E'), &t.tela, t.lista));
    EXPECT_EQ(conteudo(), QByteArray("<TF_Teste>\r\n<componentes>\r\n"
                                     "componente valor=\"-1\">ckbAtivoCliente</componente>\r\n"
                                     "componente valor=\"-1\">xckbAtivo</componente>\r\n"
                                     "componente valor=\"0\">ckbAtivo</componente>\r\n"
                                     "</componentes>\r\n</TF_Teste>\r\n"));
}

// A valor text, the box's state before the read and the state expected after it.
struct CasoValor {
    const char *nome;
    const char *valor;
    bool inicial;
    bool esperado;
};

class TelasFiltrosTelaValores : public TelasFiltrosTela, public ::testing::WithParamInterface<CasoValor> {};

// ckbB, on the following line, must still be checked whatever ckbA's line holds, so a bad value
// never stops the read.
TEST_P(TelasFiltrosTelaValores, ReadsTheValueAndGoesOnAfterABadLine)
{
    const CasoValor &c = GetParam();
    escrever(QByteArray("<TF_Teste>\r\n<componentes>\r\ncomponente valor=\"") + c.valor
             + "\">ckbA</componente>\r\n"
               "componente valor=\"-1\">ckbB</componente>\r\n"
               "</componentes>\r\n</TF_Teste>\r\n");

    TelaComFiltros<TF_Teste> t;
    QCheckBox *a = t.adicionar("ckbA", c.inicial);
    QCheckBox *b = t.adicionar("ckbB", false);
    EXPECT_TRUE(FiltrosTela(QLatin1Char('L'), &t.tela, t.lista));
    EXPECT_EQ(a->isChecked(), c.esperado);
    EXPECT_TRUE(b->isChecked());
}

// -1, any nonzero number and "true" in any case check the box; 0 and "false" uncheck it; any other
// word or an empty value leaves the box as it was (checked stays checked, unchecked stays
// unchecked).
INSTANTIATE_TEST_SUITE_P(
    Valores, TelasFiltrosTelaValores,
    ::testing::Values(CasoValor{"MinusOne", "-1", false, true}, CasoValor{"One", "1", false, true},
                      CasoValor{"Two", "2", false, true}, CasoValor{"Zero", "0", true, false},
                      CasoValor{"TrueWord", "True", false, true}, CasoValor{"TrueUpper", "TRUE", false, true},
                      CasoValor{"FalseWord", "false", true, false}, CasoValor{"Garbage", "sim", true, true},
                      CasoValor{"GarbageUnchecked", "sim", false, false}, CasoValor{"Empty", "", true, true}),
    [](const auto &info) { return std::string(info.param.nome); });

struct CasoQuebra {
    const char *nome;
    const char *quebra;
};

class TelasFiltrosTelaQuebras : public TelasFiltrosTela, public ::testing::WithParamInterface<CasoQuebra> {};

// The file must be read whether lines end in CRLF, LF or CR alone, and the last line needs no
// ending.
TEST_P(TelasFiltrosTelaQuebras, ReadsAnyLineEnd)
{
    const QByteArray q = GetParam().quebra;
    escrever("<TF_Teste>" + q + "<componentes>" + q + "componente valor=\"-1\">ckbA</componente>" + q
             + "</componentes>" + q + "</TF_Teste>");

    TelaComFiltros<TF_Teste> t;
    QCheckBox *a = t.adicionar("ckbA", false);
    EXPECT_TRUE(FiltrosTela(QLatin1Char('L'), &t.tela, t.lista));
    EXPECT_TRUE(a->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Quebras, TelasFiltrosTelaQuebras,
                         ::testing::Values(CasoQuebra{"CrLf", "\r\n"}, CasoQuebra{"Lf", "\n"},
                                           CasoQuebra{"Cr", "\r"}),
                         [](const auto &info) { return std::string(info.param.nome); });

// A QCheckBox subclass is written as 0 although it is checked, and a read that says 0 leaves it
// checked.
TEST_F(TelasFiltrosTela, OnlyPlainCheckBoxesKeepTheirState)
{
    TelaComFiltros<TF_Teste> t;
    auto *derivado = new CheckBoxDerivado;
    derivado->setParent(&t.tela);
    derivado->setObjectName(QStringLiteral("ckbDerivado"));
    derivado->setChecked(true);
    t.lista << derivado;

    ASSERT_TRUE(FiltrosTela(QLatin1Char('E'), &t.tela, t.lista));
    EXPECT_TRUE(conteudo().contains("componente valor=\"0\">ckbDerivado</componente>"));

    escrever("<TF_Teste>\r\n<componentes>\r\ncomponente valor=\"0\">ckbDerivado</componente>\r\n"
             "</componentes>\r\n</TF_Teste>\r\n");
    EXPECT_TRUE(FiltrosTela(QLatin1Char('L'), &t.tela, t.lista));
    EXPECT_TRUE(derivado->isChecked());
}

// A listed box that is not a child of the screen is not set from the file, and it does not stop
// the boxes after it: ckbFora stays unchecked while ckbA becomes checked.
TEST_F(TelasFiltrosTela, CheckBoxNotOnTheScreenIsSkipped)
{
    escrever("<TF_Teste>\r\n<componentes>\r\n"
             "componente valor=\"-1\">ckbFora</componente>\r\n"
             "componente valor=\"-1\">ckbA</componente>\r\n"
             "</componentes>\r\n</TF_Teste>\r\n");
    TelaComFiltros<TF_Teste> t;
    QCheckBox fora;
    fora.setObjectName(QStringLiteral("ckbFora"));
    t.lista << &fora;
    QCheckBox *a = t.adicionar("ckbA", false);

    EXPECT_TRUE(FiltrosTela(QLatin1Char('L'), &t.tela, t.lista));
    EXPECT_FALSE(fora.isChecked());
    EXPECT_TRUE(a->isChecked());
}

// Failures return false without throwing: a folder at the file's name blocks both save and read,
// and the box keeps its state.
TEST_F(TelasFiltrosTela, UnusableFileFailsQuietly)
{
    TelaComFiltros<TF_Teste> t;
    QCheckBox *a = t.adicionar("ckbA", true);

    // A folder where the file should be: cannot be read nor written.
    ASSERT_TRUE(QDir().mkpath(vorix::arquivoFiltrosTela()));
    EXPECT_FALSE(FiltrosTela(QLatin1Char('E'), &t.tela, t.lista));
    EXPECT_FALSE(FiltrosTela(QLatin1Char('L'), &t.tela, t.lista));
    EXPECT_TRUE(a->isChecked());
    ASSERT_TRUE(QDir(vorix::arquivoFiltrosTela()).removeRecursively());

    // A section without its </componentes> line has nowhere to take a new line.
    const QByteArray danificado = "<TF_Teste>\r\n<componentes>\r\n</TF_Teste>\r\n";
    escrever(danificado);
    // The save fails and leaves the damaged file byte for byte.
    EXPECT_FALSE(FiltrosTela(QLatin1Char('E'), &t.tela, t.lista));
    EXPECT_EQ(conteudo(), danificado);
}

// What may stand at the file's or the folder's name without being the user's own
// file: each is neither read (the check box keeps its state although the file
// it leads to says otherwise) nor written (nothing changes where it leads).
struct CasoRecusa {
    // Test-name suffix, also what PrintTo shows.
    const char *nome;
    // Prepares the file's name; `secao` is a file outside the folder with a
    // section that checks ckbA.
    std::function<void(const QString &arquivo, const QString &secao)> preparar;
    bool comoRoot = false; // needs root (to give a file to another user)
};

// Lets GoogleTest print a case by its name; the std::function member has no printer of its own.
void PrintTo(const CasoRecusa &c, std::ostream *os) { *os << c.nome; }

class TelasFiltrosTelaRecusa : public TelasFiltrosTela, public ::testing::WithParamInterface<CasoRecusa> {};

// A section that checks ckbA, so any read that went through a refused path would show as a checked
// box.
const QByteArray kSecaoMarcada = "<TF_Teste>\r\n<componentes>\r\ncomponente valor=\"-1\">ckbA</componente>\r\n"
                                 "</componentes>\r\n</TF_Teste>\r\n";

// What stands at a name: its kind, owner, mode, size and link target.
QString estado(const QString &caminho)
{
    // lstat describes the name itself without following a link. The string changes if the type,
    // owner, mode, size or link target changes, and it is "none" when nothing is there.
    struct stat info {};
    if (::lstat(QFile::encodeName(caminho).constData(), &info) != 0)
        return QStringLiteral("none");
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(info.st_mode & S_IFMT)
        .arg(info.st_uid)
        .arg(info.st_mode & 07777)
        .arg(qint64(info.st_size))
        .arg(QFileInfo(caminho).symLinkTarget());
}

QByteArray lido(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// lchown changes the owner of the name itself even when it is a link; this needs root, which the
// cases mark with comoRoot.
void darAoNobody(const QString &caminho)
{
    const struct passwd *nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    ASSERT_EQ(::lchown(QFile::encodeName(caminho).constData(), nobody->pw_uid, nobody->pw_gid), 0);
}

// For each case the read returns false and leaves ckbA unchecked, the save returns false, and
// nothing changes at the file's name, at the folder, or in the section file a link leads to.
TEST_P(TelasFiltrosTelaRecusa, IsNeitherReadNorWritten)
{
    const CasoRecusa &c = GetParam();
    // Without root, the cases that give a path to another user are skipped.
    if (c.comoRoot && ::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    const QString secao = s_tmp->filePath(QStringLiteral("secao.ini"));
    const QString arquivo = vorix::arquivoFiltrosTela();
    escrever(secao, kSecaoMarcada);
    // The folder starts as 0700, so each case differs from an accepted setup in only the one thing
    // it prepares.
    criarPasta();
    c.preparar(arquivo, secao);
    const QString antes = estado(arquivo);
    const QString pastaAntes = estado(pasta());

    TelaComFiltros<TF_Teste> t;
    QCheckBox *a = t.adicionar("ckbA", false);
    EXPECT_FALSE(FiltrosTela(QLatin1Char('L'), &t.tela, t.lista));
    EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(FiltrosTela(QLatin1Char('E'), &t.tela, t.lista));

    EXPECT_EQ(estado(arquivo), antes);
    EXPECT_EQ(estado(pasta()), pastaAntes);
    EXPECT_EQ(lido(secao), kSecaoMarcada);
    // nenhum.ini is where the dangling link of LinkToNothingYet leads; a save that followed the
    // link would create it here.
    EXPECT_FALSE(QFile::exists(s_tmp->filePath(QStringLiteral("nenhum.ini"))));
}

INSTANTIATE_TEST_SUITE_P(
    Recusas, TelasFiltrosTelaRecusa,
    ::testing::Values(
        CasoRecusa{"LinkToAFileOfTheUser",
                   [](const QString &arquivo, const QString &secao) { ASSERT_TRUE(QFile::link(secao, arquivo)); }},
        CasoRecusa{"LinkToNothingYet",
                   [](const QString &arquivo, const QString &) {
                       // "<folder>/../nenhum.ini" resolves to nenhum.ini directly inside the
                       // temporary folder, which does not exist.
                       ASSERT_TRUE(QFile::link(QFileInfo(arquivo).dir().filePath(QStringLiteral("../nenhum.ini")), arquivo));
                   }},
        CasoRecusa{"LinkToAnEndlessFile",
                   [](const QString &arquivo, const QString &) {
                       // /dev/zero never reaches an end, so a read that opened it without a bound
                       // would never finish.
                       ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), arquivo));
                   }},
        CasoRecusa{"Fifo",
                   [](const QString &arquivo, const QString &) {
                       // Opening a FIFO for reading waits for a writer, so a read that opened it
                       // would hang the test.
                       ASSERT_EQ(::mkfifo(QFile::encodeName(arquivo).constData(), 0600), 0);
                   }},
        CasoRecusa{"OverOneMebibyte",
                   [](const QString &arquivo, const QString &) {
                       QFile f(arquivo);
                       ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                       f.write(kSecaoMarcada);
                       // The section is valid, and the spaces push the file just over 1 MiB, so
                       // only its size can explain the refusal.
                       f.write(QByteArray(1024 * 1024, ' '));
                   }},
        CasoRecusa{"FileOfAnotherUser",
                   [](const QString &arquivo, const QString &secao) {
                       ASSERT_TRUE(QFile::copy(secao, arquivo));
                       darAoNobody(arquivo);
                   },
                   true},
        CasoRecusa{"FolderIsALink",
                   [](const QString &arquivo, const QString &secao) {
                       // The real folder is moved to "<folder>.outra" with the file inside, and a
                       // link takes the folder's name, so the file is reachable only through a
                       // linked folder.
                       const QString pasta = QFileInfo(arquivo).path();
                       const QString outra = pasta + QStringLiteral(".outra");
                       // Empties the target name so that the rename can succeed.
                       QDir(outra).removeRecursively();
                       ASSERT_TRUE(QDir(pasta).rename(pasta, outra));
                       ASSERT_TRUE(QFile::copy(secao, QDir(outra).filePath(QFileInfo(arquivo).fileName())));
                       ASSERT_TRUE(QFile::link(outra, pasta));
                   }},
        CasoRecusa{"FolderOthersMayWrite",
                   [](const QString &arquivo, const QString &secao) {
                       ASSERT_TRUE(QFile::copy(secao, arquivo));
                       // The file itself is fine; only the folder's mode 0777, which lets others
                       // write there, should cause the refusal.
                       ASSERT_EQ(::chmod(QFile::encodeName(QFileInfo(arquivo).path()).constData(), 0777), 0);
                   }},
        CasoRecusa{"FolderOfAnotherUser",
                   [](const QString &arquivo, const QString &secao) {
                       ASSERT_TRUE(QFile::copy(secao, arquivo));
                       // The folder is given to the other user, not the file.
                       darAoNobody(QFileInfo(arquivo).path());
                   },
                   true}),
    [](const auto &info) { return std::string(info.param.nome); });

} // namespace

#include "U_VORIX7TelasTest.moc"
