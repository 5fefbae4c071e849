#pragma once

#include "framework/data/TClientDataSet.h"
#include "framework/data/TDataSetProvider.h"
#include "framework/data/TDataSource.h"
#include "framework/data/TSQLQuery.h"

namespace vorix {

class TDMTelemarketing;

// The data module's commercial lookups: prices, price tables, categories,
// payment conditions, charge species, freight, campaigns, agreements and the
// company's parameters, with the routines that choose among them.
class CommercialLookups {
public:
    // Loads into Q_TabelaPreco the price tables the order may use and leaves
    // cds_tabelapreco open on them: the customer's own tables when it has any,
    // otherwise the representative's (only the company's when tables are
    // decentralised and the order has none yet); the order's table
    // (sequencialTabelaPreco, 0 for none) always among them. Returns the
    // statement loaded; its values are bound, never written into it.
    QString ConsultaTabelaPreco(double codigoCliente, double codigoRepresentante, double tabelaPrecoDescentralizada,
                                double codigoEmpresa, double sequencialTabelaPreco);

    // Loads into Q_Categoria the categories the order may take, as the
    // company's FILTRO_CATEGORIA_PEDIDO says, and leaves CDS_Categoria open on
    // them. Returns the first one, or 0 after warning the agent when there is none.
    double buscaCategoriasPedido(double codigoEmpresa, double codigoRepresentante, double codigoCliente);

    // The charge species an order takes: the customer's default one allowed for
    // the condition, else that of its last invoiced order of the category, else
    // the company's default species (Q_ParametrosVendas), 0 when none.
    double buscaEspecieCobrancaPadrao(double codigoEmpresa, double codigoCliente, double codigoCategoria,
                                      double sequencialCondicaoPagamento);

    // Price tables selectable for the order (statement set by ConsultaTabelaPreco).
    TSQLQuery Q_TabelaPreco;
    TDataSetProvider DTS_TabelaPreco;
    TClientDataSet cds_tabelapreco;
    TDataSource DS_TabelaPreco;
    // The customer's price tables plus the order's, with their situation.
    TSQLQuery Q_VerificaTabelaPrecoCliente;
    // The customer's call-centre price table.
    TSQLQuery Q_TabelaCliente;
    // Header choices of the customer's latest order.
    TSQLQuery Q_UltimoPedido;

    // Payment conditions allowed for the customer under a table number.
    TSQLQuery Q_CondicaoPagamento;
    TDataSetProvider DSP_CondicaoPagamento;
    TClientDataSet CDS_CondicaoPagamento;
    TDataSource DS_CondicaoPagamento;

    // Order categories (statement replaced by buscaCategoriasPedido).
    TSQLQuery Q_Categoria;
    TDataSetProvider DSP_Categoria;
    TClientDataSet CDS_Categoria;
    TDataSource DTS_Categoria;
    // Rules of one category.
    TSQLQuery Q_Categoria_Limite;

    // Charge species allowed for the order.
    TSQLQuery Q_Cobranca;
    TDataSetProvider DSP_Cobranca;
    TClientDataSet CDS_Cobranca;
    TDataSource DTS_Cobranca;
    // Payment-integration settings of one charge species.
    TSQLQuery Q_EspecieCobranca;

    // Freight modalities, the default first.
    TSQLQuery Q_ModalidadePadrao;
    TDataSetProvider DSP_ModalidadePadrao;
    TClientDataSet CDS_ModalidadePadrao;
    TDataSource DTS_ModalidadePadrao;

    // Campaigns selectable for the order, after a "Nenhuma" row.
    TSQLQuery Q_Campanha;
    TDataSetProvider DTS_Campanha;
    TClientDataSet CDS_Campanha;
    TDataSource DS_Campanha;

    // Discount agreements that apply, the one to use first.
    TSQLQuery Q_AcordoComercial;
    TDataSetProvider DSP_AcordoComercial;
    TClientDataSet CDS_AcordoComercial;
    TDataSource DTS_AcordoComercial;

    // The company's sales parameters.
    TSQLQuery Q_ParametrosVendas;
    TSQLQuery Q_ParametroVenda;
    // The company's call-centre parameters.
    TSQLQuery Q_Parametros;
    TSQLQuery Q_ParametrosCallCenter;
    TSQLQuery Q_ParametroCallcenter;
    TSQLQuery Q_Parametro;
    TDataSetProvider DSP_Parametro;
    TClientDataSet cds_parametro;
    TDataSource DS_Parametro;

    // The representative's order-limit percentage and commission type.
    TSQLQuery Q_PercentualAgente;
    TSQLQuery Q_Representante;
    // The commission type of the representative that is the customer itself.
    TSQLQuery Q_ClienteSintegra;
    // The product line of a product code.
    TSQLQuery Q_Linha;
    // The products the customer has had invoiced in the company.
    TSQLQuery Q_ItensComprados;

protected:
    void setupCommercialLookups(TDMTelemarketing &module);
};

} // namespace vorix
