#include "CInitTabView.h"

#include "CPluvinaApp.h"

#include <iterator>

namespace {

struct TabCalcolo {
    const char* etichetta;
    const char* classe;
    long tooltip; // language text
};

constexpr TabCalcolo TAB_CALCOLO[] = {
    {"Mono", "CMonoView", 100},
    {"Evap", "CEvapView", 110},
    {"Cond", "CCondView", 120},
};

} // namespace

CInitTabView::CInitTabView(const CRegistroSchermate& registro, CPluvinaDoc* doc, QWidget* genitore)
    : CTabFormView(registro, genitore)
{
    // The screen shown at start is made at once; the other two when their
    // tab is first entered.
    for (const TabCalcolo& t : TAB_CALCOLO) {
        const QString etichetta = QString::fromLatin1(t.etichetta);
        const QString classe = QString::fromLatin1(t.classe);
        if (NumeroTab() == 0)
            AddView(etichetta, classe, doc, g_language.GetText(t.tooltip), false);
        else
            AddViewDifferita(etichetta, classe, doc, g_language.GetText(t.tooltip));
    }
}

QString CInitTabView::Etichetta(int tipo)
{
    return tipo >= 1 && tipo <= static_cast<int>(std::size(TAB_CALCOLO)) ? QString::fromLatin1(TAB_CALCOLO[tipo - 1].etichetta)
                                                                      : QString();
}

void CInitTabView::CaricaTesti()
{
    int indice = 0;
    for (const TabCalcolo& t : TAB_CALCOLO)
        ImpostaTooltip(indice++, g_language.GetText(t.tooltip));
}
