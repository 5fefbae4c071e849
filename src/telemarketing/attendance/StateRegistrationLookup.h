#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

namespace vorix {

// The state registration (inscrição estadual) lookup on the states' Sintegra
// pages, as the order header asks it before an order is written: one
// registration through the lookup dialog (TF_Sintegra's ConsultarIE), or a
// run of the dealer's customer list (TF_TelemarketingSintegraVuvoruza).
//
// The screens that do the lookup install themselves here; until one is
// installed the order header asks nothing, invents no result and records
// nothing.
class StateRegistrationLookup {
public:
    virtual ~StateRegistrationLookup() = default;

    // The answer of ConsultarIE.
    enum Resultado {
        NaoConsultado = -1, // the agent closed the dialog, or the lookup could not complete
        Habilitado = 0,
        NaoHabilitado = 1,
    };

    // Looks up one registration of state `uf`. With Habilitado or NaoHabilitado
    // the result page goes to `pagina` and the situation read from it to
    // `situacao`; with NaoConsultado both are left as they were. A state whose
    // query page is not configured has been told to the agent and ends in a
    // silent abort (vorix::Abort) that the caller lets through.
    virtual int ConsultarIE(const QString &uf, const QString &ie, QByteArray &pagina, QString &situacao) = 0;

    // The order a "Vuvoruza" run looks up the dealer's customers for.
    struct PedidoVuvoruza {
        double sequencial_pedido = 0;
        double codigo_cliente = 0;
        double codigo_representante = 0;
        double codigo_empresa = 0;
    };
    // What the run leaves: the customers whose lookup is recorded for the
    // order, and those found enabled.
    struct ResultadoVuvoruza {
        int consultou = 0;
        int habilitados = 0;
    };
    // Shows the "Vuvoruza" screen modally over `dono` and returns its counters.
    virtual ResultadoVuvoruza TelemarketingSintegraVuvoruza(QWidget *dono, const PedidoVuvoruza &pedido) = 0;

    // The lookup in use, or null while none is installed.
    static StateRegistrationLookup *instalada() { return slot(); }
    // Installs a lookup (null removes it); the caller keeps it alive while installed.
    static void instala(StateRegistrationLookup *lookup) { slot() = lookup; }

private:
    static StateRegistrationLookup *&slot()
    {
        static StateRegistrationLookup *lookup = nullptr;
        return lookup;
    }
};

} // namespace vorix
