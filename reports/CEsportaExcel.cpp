#include "CEsportaExcel.h"

#include "CDocumentoReport.h"
#include "CGas.h"
#include "CProfilo.h"
#include "DatiCalcolo.h"
#include "Fluidi.h"
#include "Glicoli.h"
#include "Interazione.h"
#include "Materiali.h"
#include "NomiStampa.h"
#include "NumeriLingua.h"
#include "Numeri.h"
#include "Pressione.h"
#include "TestiStampe.h"
#include "dim.h"
#include "geom.h"
#include "risultato.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <xlsxwriter.h>

namespace {

// Captions of the layout: the cell and the text id (0: the fixed text).
struct Didascalia {
    const char* cella;
    long testo;
    const char* fisso;
};

// The sheet's title.
constexpr long TITOLO = 186590;

constexpr Didascalia DIDASCALIE[] = {
    {"B2", TITOLO, nullptr},  {"AA2", 186600, nullptr}, {"K3", 20010, nullptr},  {"B8", 72970, nullptr},
    {"B9", 20320, nullptr},   {"R9", 186610, nullptr},  {"AC9", 186620, nullptr}, {"B10", 10040, nullptr},
    {"B11", 186630, nullptr}, {"M11", 186640, nullptr}, {"B13", 10130, nullptr}, {"B14", 187430, nullptr},
    {"T14", 20540, nullptr},  {"AD14", 0, "/"},         {"B16", 10080, nullptr}, {"N16", 0, "/"},
    {"T16", 20630, nullptr},  {"AD16", 0, "/"},         {"B17", 20560, nullptr}, {"N17", 0, "/"},
    {"T18", 20600, nullptr},  {"AD18", 0, "/"},         {"B24", 20570, nullptr}, {"N24", 0, "/"},
    {"T24", 30370, nullptr},  {"T25", 70360, nullptr},  {"B27", 20390, nullptr}, {"T27", 186660, nullptr},
    {"B28", 186650, nullptr}, {"T28", 20290, nullptr},  {"B29", 30360, nullptr}, {"T29", 10190, nullptr},
    {"B30", 20620, nullptr},  {"B34", 186710, nullptr}, {"T34", 73330, nullptr}, {"K35", 40580, nullptr},
    {"B36", 40060, nullptr},  {"K36", 186670, nullptr}, {"T36", 20170, nullptr}, {"Z36", 20180, nullptr},
    {"T37", 186680, nullptr}, {"Z37", 10050, nullptr},  {"T38", 186690, nullptr}, {"Y38", 0, "x"},
    {"K40", 40610, nullptr},  {"K41", 40660, nullptr},  {"T41", 20160, nullptr}, {"T42", 20180, nullptr},
    {"T43", 186700, nullptr},
};

// Air of the export's own volume flows (J28).
double DensitaAria(double t, double ur, double p)
{
    static const CGas aria;
    return aria.Densita(t, ur, p);
}

QVariant Numero(double v)
{
    return std::isfinite(v) ? QVariant(v) : QVariant();
}

} // namespace

CEsportaExcel::CEsportaExcel(const CFontiCodici& fonti, const CAmbienteReport& ambiente, const QString& nome)
    : m_fonti(fonti), m_ambiente(ambiente), m_nome(nome)
{
}

CEsportaExcel::Apritore& CEsportaExcel::ApriFile()
{
    static Apritore apritore = [](const QString& file) { return QDesktopServices::openUrl(QUrl::fromLocalFile(file)); };
    return apritore;
}

QString CEsportaExcel::Profilo(const char* sezione, const char* valore, const QString& predefinito) const
{
    return m_ambiente.profilo ? m_ambiente.profilo->GetProfileString(QLatin1String(sezione), QLatin1String(valore),
                                                                     predefinito)
                              : predefinito;
}

QString CEsportaExcel::File() const
{
    const QString installazione = Profilo("Path", "Installation", QStringLiteral("."));
    return FileInCartella(
        QDir(installazione.isEmpty() ? QStringLiteral(".") : installazione).filePath(QStringLiteral("excel")), m_nome);
}

std::vector<CEsportaExcel::Cella> CEsportaExcel::Celle() const
{
    const CCodiciCalcolo c(m_fonti);
    const geom& g = c.G();
    const dim& d = c.D();
    const risultato& r = c.R();
    const int tipo = m_fonti.tipo;
    std::vector<Cella> celle;
    auto testo = [&](const char* nome, const QString& t) { celle.push_back({QLatin1String(nome), t}); };
    auto numero = [&](const char* nome, double v) { celle.push_back({QLatin1String(nome), Numero(v)}); };
    // A figure as the data sheet prints it (its code `codice`), as a number; NaN when the sheet leaves it out.
    auto stampato = [&c](int codice) {
        const std::optional<CValoreCodice> v = c.Valore(codice);
        bool letto = false;
        const double n = v && v->problema.isEmpty() ? QString(v->testo).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&letto) : 0.0;
        return letto ? n : std::nan("");
    };

    const CDocumentoReport* doc = m_fonti.doc;
    QString revisione = doc ? doc->Revisione() : QString();
    if (revisione.isEmpty() && doc)
        revisione = QStringLiteral("S. %1/0").arg(doc->IdCalcolo());
    testo("AD2", revisione);
    testo("O3", doc ? doc->Intestazione().cliente : QString());
    testo("H8", QString::fromStdString(g.codiceBatteria));

    const int ranghi = c.Ranghi();
    const double superficie = ranghi * r.superficie1;
    const double primaria = 3.1415 * g.tubo.diametroEsterno / 1000.0 * g.lunghezza / 1000.0 * ranghi * g.tubi;
    numero("K9", RoundTo(superficie, 1));
    numero("Y9", RoundTo(primaria, 1));
    numero("AF9", primaria > 0.0 ? RoundTo(superficie / primaria, 1) : std::nan(""));
    numero("K10", RoundTo(r.potenza / 860.0, 1));
    numero("I11", RoundTo(r.coefficiente1, 1));
    numero("R11", RoundTo(r.coefficiente2, 3));

    // The fluid's name, a blank and the glycol note.
    QString nome = c.UtenteLiquido() ? QString::fromStdString(d.liquido.nome) : c.T(50000 + 10L * d.liquido.id);
    if (d.liquido.id == 32 && !nome.isEmpty())
        nome = c.T(74280);
    const QString nota = d.glicole != 0.0 ? NotaGlicole(d.tipoGlicole, d.glicole, m_fonti.testo)
                                          : QString();
    testo("L13", nome + QLatin1Char(' ') + nota.trimmed());

    // The mass flow the data sheet prints beside it, taken at the density it takes it at.
    const double massa = stampato(42);
    // The flow as the tubes carry it: a liquid's in l/h, a refrigerant's or
    // steam's in kg/h; the mass flow of both has its own row.
    testo("I14", c.PortataInMassa() ? QStringLiteral("kg/h") : QStringLiteral("l/h"));
    numero("L14", c.PortataInMassa() ? massa : RoundTo(r.portataLiquido, 0));
    numero("L16", RoundTo(d.tLiquidoIngresso, 1));
    numero("P16", RoundTo(r.tUscitaLiquido, 1));
    numero("L17", massa);
    numero("P17", massa);

    // Properties at the inlet and the outlet temperature.
    using P = CCodiciCalcolo::Proprieta;
    const bool calcolate = tipo == 1 && !c.UtenteLiquido();
    auto ingresso = [&](P p) { return calcolate ? c.ProprietaLiquido(p, d.tLiquidoIngresso) : c.ProprietaRecord(p); };
    auto uscita = [&](P p) { return calcolate ? c.ProprietaLiquido(p, r.tUscitaLiquido) : c.ProprietaRecord(p); };
    testo("I24", QStringLiteral("mPa.s"));
    numero("L24", RoundTo(ingresso(P::Viscosita) * 1000.0, 3));
    numero("P24", RoundTo(uscita(P::Viscosita) * 1000.0, 3));
    numero("AB14", RoundTo(ingresso(P::Densita), 1));
    numero("AF14", RoundTo(uscita(P::Densita), 1));
    numero("AB16", RoundTo(ingresso(P::CaloreSpecifico) / 1000.0, 1));
    numero("AF16", RoundTo(uscita(P::CaloreSpecifico) / 1000.0, 1));
    numero("AB18", RoundTo(ingresso(P::Conducibilita), 3));
    numero("AF18", RoundTo(uscita(P::Conducibilita), 3));
    testo("Z24", tipo == 1 ? QStringLiteral("kPa") : QStringLiteral("bar"));
    numero("AF24", tipo == 1 ? RoundTo(r.dpLiquido, 1) : RoundTo(r.dpLiquido / 100.0, 1));
    numero("AD25", RoundTo(g.tubo.fouling, 6));

    // The dry-air mass flow as the data sheet gives it, written as a number.
    numero("J27", stampato(27));
    const double p = d.pressioneGas;
    const double a = RoundTo(d.portataAria * 1.204 / DensitaAria(d.tAriaIngresso, d.umiditaIngresso, p) / 3600.0, 1);
    const double b = RoundTo(d.portataAria * 1.204 / DensitaAria(r.tUscitaGas, r.urUscitaGas, p) / 3600.0, 1);
    testo("J28", std::isfinite(a) && std::isfinite(b) ? ConSeparatoreDecimale(QString::asprintf("%.1f/%.1f", a, b)) : QString());
    numero("J29", RoundTo(r.dpGas, 0));
    numero("H30", RoundTo(r.velGas, 2));
    numero("AB27", RoundTo(PressioneDaBar(p, UP_MMH2O), 0));
    numero("AB28", RoundTo(d.tAriaIngresso, 2));
    numero("AB29", RoundTo(r.tUscitaGas, 2));

    testo("H34", QString::asprintf("%dx%.0f mm", g.lunghezza, g.altezza));
    numero("H36", r.ranghi);
    // Tubes per circuit, to the tenth (96 tubes in 9 circuits are 10.7): none
    // to write for a coil without circuits.
    numero("Q36", r.circuiti != 0 ? RoundTo(static_cast<double>(g.tubi) * r.ranghi / r.circuiti, 1) : std::nan(""));
    testo("Q35", QString::fromStdString(g.collettoreOut.codice));
    numero("Q40", g.attaccoIn.numero);
    numero("Q41", g.attaccoOut.numero);
    testo("S40", QString::fromStdString(g.attaccoIn.testo));
    testo("S41", QString::fromStdString(g.attaccoOut.testo));
    // A material by its name in the report language; the coil data's own name where the texts have none.
    const auto materiale = [&c](int tipo, const std::string& nome) {
        return NomeMateriale(tipo, QString::fromStdString(nome), [&c](long id) { return c.T(id); });
    };
    testo("AD34", materiale(g.tubo.tipoMateriale, g.tubo.materiale));
    numero("X36", g.tubo.diametroEsterno);
    numero("AD36", g.tubo.spessore);
    numero("X37", static_cast<double>(ranghi) * g.tubi);
    numero("AD37", g.lunghezza);
    numero("X38", g.passoTubi);
    numero("AA38", g.larghezza);
    testo("Z41", materiale(g.aletta.tipoMateriale, g.aletta.materiale));
    numero("AD42", g.aletta.spessore);
    if (!g.tuboLiscio && g.passoAletta > 0.0)
        numero("W43", 1000.0 / g.passoAletta);
    return celle;
}

bool CEsportaExcel::Scrivi(const QString& file, QString& errore) const
{
    // The workbook is made beside the target and takes its place only when
    // complete.
    const QString temporaneo = file + QStringLiteral(".nuovo.xlsx");
    QFile::remove(temporaneo);
    lxw_workbook* libro = workbook_new(QFile::encodeName(temporaneo).constData());
    if (!libro) {
        errore = QDir::toNativeSeparators(temporaneo);
        return false;
    }
    lxw_worksheet* foglio = workbook_add_worksheet(libro, "Zoza");
    lxw_format* grassetto = workbook_add_format(libro);
    format_set_bold(grassetto);
    lxw_format* didascalia = workbook_add_format(libro);
    format_set_font_color(didascalia, 0x404040);
    worksheet_set_column(foglio, 0, 40, 7.0, nullptr);
    worksheet_set_column(foglio, 0, 0, 2.0, nullptr);

    for (const Didascalia& d : DIDASCALIE) {
        const QString t = d.testo ? m_fonti.testo(d.testo) : QString::fromUtf8(d.fisso);
        worksheet_write_string(foglio, lxw_name_to_row(d.cella), lxw_name_to_col(d.cella), t.toUtf8().constData(),
                               d.testo == TITOLO ? grassetto : didascalia);
    }
    for (const Cella& c : Celle()) {
        const QByteArray nome = c.nome.toLatin1();
        const lxw_row_t riga = lxw_name_to_row(nome.constData());
        const lxw_col_t colonna = lxw_name_to_col(nome.constData());
        if (!c.valore.isValid())
            worksheet_write_blank(foglio, riga, colonna, grassetto);
        else if (c.valore.typeId() == QMetaType::QString)
            worksheet_write_string(foglio, riga, colonna, c.valore.toString().toUtf8().constData(), grassetto);
        else
            worksheet_write_number(foglio, riga, colonna, c.valore.toDouble(), grassetto);
    }
    const lxw_error esito = workbook_close(libro);
    if (esito != LXW_NO_ERROR) {
        errore = QString::fromUtf8(lxw_strerror(esito));
        QFile::remove(temporaneo);
        return false;
    }
    if (std::rename(QFile::encodeName(temporaneo).constData(), QFile::encodeName(file).constData()) != 0) {
        errore = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporaneo);
        return false;
    }
    return true;
}

bool CEsportaExcel::Esporta(QString file)
{
    if (file.isEmpty())
        file = File();
    QString errore;
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        errore = QFileInfo(file).absolutePath();
    } else if (Scrivi(file, errore)) {
        if (!ApriFile()(file))
            MessageBox(TestoControllo(TST_EXCEL_NON_APERTO, "The workbook %1 was written but could not be opened.")
                           .arg(QDir::toNativeSeparators(file)),
                       {}, MB_OK | MB_ICONINFORMATION, m_ambiente.finestraPrincipale);
        return true;
    }
    MessageBox(TestoControllo(TST_EXCEL_FALLITO, "The Excel export could not be written to %1: %2")
                   .arg(QDir::toNativeSeparators(file), errore),
               {}, MB_OK | MB_ICONWARNING, m_ambiente.finestraPrincipale);
    return false;
}
