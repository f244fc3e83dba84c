#include "EsportaGriglia.h"

#include "CEsportaExcel.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "CValoreCella.h"
#include "Interazione.h"
#include "NumeriLingua.h"
#include "TestiStampaRisultati.h"
#include "geom.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cmath>
#include <xlsxwriter.h>

namespace {

constexpr int PRIMA_RIGA_GRIGLIA = 14; // sheet row 15, from 0
constexpr int PRIMA_RIGA_RISULTATI = 2; // grid rows 0 and 1 hold the titles and the units

QString MaterialeLibro(const CLanguage& lingua, int codice)
{
    return lingua.GetText(51000 + 10 * codice).trimmed();
}

// The workbook written in `cartella`, then copied over `file` in one step.
bool InstallaLibro(const QString& scritto, const QString& file, QString& errore)
{
    QFile sorgente(scritto);
    if (!sorgente.open(QIODevice::ReadOnly)) {
        errore = sorgente.errorString();
        return false;
    }
    QSaveFile destinazione(file);
    if (!destinazione.open(QIODevice::WriteOnly)) {
        errore = destinazione.errorString();
        return false;
    }
    if (destinazione.write(sorgente.readAll()) != sorgente.size() || !destinazione.commit()) {
        errore = destinazione.errorString();
        destinazione.cancelWriting();
        return false;
    }
    return true;
}

} // namespace

bool ScriviLibroGriglia(const CParametriGriglia& griglia, const geom* batteria, ColonneFoglio colonne, const QString& file,
                        QString& errore, const CLanguage* lingua, const IntestazioneLibro& intestazione)
{
    const CLanguage& testi = lingua ? *lingua : g_language;
    const QTemporaryDir cartella(QDir::temp().filePath(QStringLiteral("pluvina-libro-XXXXXX")));
    if (!cartella.isValid()) {
        errore = cartella.errorString();
        return false;
    }
    const QString scritto = cartella.filePath(QStringLiteral("griglia.xlsx"));
    QByteArray lavoro = QFile::encodeName(cartella.path());
    lxw_workbook_options opzioni{};
    opzioni.tmpdir = lavoro.data();
    lxw_workbook* libro = workbook_new_opt(QFile::encodeName(scritto).constData(), &opzioni);
    if (!libro) {
        errore = QDir::toNativeSeparators(scritto);
        return false;
    }
    lxw_worksheet* foglio = workbook_add_worksheet(libro, "Zeduz6");
    const auto scrivi = [&](lxw_row_t riga, lxw_col_t colonna, const QString& testo) {
        if (!testo.isEmpty())
            worksheet_write_string(foglio, riga, colonna, testo.toUtf8().constData(), nullptr);
    };
    const auto cella = [&](const char* nome, const QString& testo) {
        scrivi(lxw_name_to_row(nome), lxw_name_to_col(nome), testo);
    };
    const auto t = [&testi](long id) { return testi.GetText(id).trimmed(); };
    // Its figures as the language of the sheet writes them.
    const CNumeriInLingua numeri(testi.Tabella());
    if (batteria) {
        const geom& g = *batteria;
        cella("B2", t(20260));
        cella("D2", QString::fromStdString(g.codiceBatteria).trimmed());
        cella("B4", t(20150));
        cella("D4", QStringLiteral("%1 x %2 mm %3")
                        .arg(NumeroFisso(g.tubo.diametroEsterno, 2), NumeroFisso(g.tubo.spessore, 2),
                             MaterialeLibro(testi, g.tubo.tipoMateriale)));
        cella("B5", t(20160));
        cella("D5", QStringLiteral("%1 mm %2").arg(NumeroFisso(g.aletta.spessore, 2), MaterialeLibro(testi, g.aletta.tipoMateriale)));
        cella("B6", t(70420));
        cella("D6", MaterialeLibro(testi, g.collettoreIn.materiale));
        cella("B7", t(70410));
        cella("D7", QStringLiteral("%1 mm %2").arg(NumeroFisso(g.telaio.spessore, 2), MaterialeLibro(testi, g.telaio.tipoMateriale)));
    }
    // The header the printed page carries: customer, reference, position.
    constexpr std::array<long, 3> CAPTIONS_TESTATA{20010, 20030, 20190};
    for (std::size_t i = 0; i < intestazione.size(); ++i)
        if (!intestazione[i].trimmed().isEmpty()) {
            scrivi(static_cast<lxw_row_t>(8 + i), 1, t(CAPTIONS_TESTATA[i]));
            scrivi(static_cast<lxw_row_t>(8 + i), 3, intestazione[i]);
        }

    // A result that is wholly a number goes in as a number, so that the
    // sheet can sum and chart it; titles, units and codes stay texts.
    const auto scriviGriglia = [&](int rigaGriglia, lxw_row_t riga, lxw_col_t colonna, const QString& testo) {
        double numero = 0.0;
        if (rigaGriglia >= PRIMA_RIGA_RISULTATI && LeggiNumeroUtente(testo, numero) && std::isfinite(numero))
            worksheet_write_number(foglio, riga, colonna, numero, nullptr);
        else
            scrivi(riga, colonna, testo);
    };
    for (int riga = 0; riga <= griglia.NumeroRighe(); ++riga) {
        if (griglia.RigaNascosta(riga))
            continue;
        const auto rigaFoglio = static_cast<lxw_row_t>(riga + PRIMA_RIGA_GRIGLIA);
        lxw_col_t colonnaFoglio = 1;
        for (int c = 1; c <= griglia.NumeroColonne(); ++c) {
            if (colonne == ColonneFoglio::PerPosizione) {
                scriviGriglia(riga, rigaFoglio, static_cast<lxw_col_t>(c), griglia.Testo(riga, c));
            } else if (!griglia.ColonnaNascosta(c)) {
                scriviGriglia(riga, rigaFoglio, colonnaFoglio++, griglia.Testo(riga, c));
            }
        }
    }
    const lxw_error esito = workbook_close(libro);
    if (esito != LXW_NO_ERROR) {
        errore = QString::fromUtf8(lxw_strerror(esito));
        return false;
    }
    return InstallaLibro(scritto, file, errore);
}

bool EsportaGrigliaExcel(const CParametriGriglia& griglia, const geom* g, ColonneFoglio colonne, const QString& file,
                         QWidget* finestra, const CLanguage* lingua, const IntestazioneLibro& intestazione)
{
    QString errore;
    if (!ScriviLibroGriglia(griglia, g, colonne, file, errore, lingua, intestazione)) {
        MessageBox(TestoStampaRisultati(TSR_FILE_NON_SCRITTO, "%1 was not written: %2")
                       .arg(QDir::toNativeSeparators(file), errore),
                   {}, MB_OK | MB_ICONWARNING, finestra);
        return false;
    }
    if (!CEsportaExcel::ApriFile()(file))
        MessageBox(TestoStampaRisultati(TSR_LIBRO_NON_APERTO, "The workbook %1 was written but could not be opened.")
                       .arg(QDir::toNativeSeparators(file)),
                   {}, MB_OK | MB_ICONINFORMATION, finestra);
    return true;
}

QString ChiediFileDaScrivere(QWidget* finestra, const QString& filtro, const QString& estensione,
                             const QString& proposto)
{
    QFileDialog dialogo(finestra, {}, proposto, filtro);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setDefaultSuffix(estensione);
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    if (EseguiModale(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    QString file = dialogo.selectedFiles().constFirst();
    if (QFileInfo(file).suffix().compare(estensione, Qt::CaseInsensitive) != 0)
        file += QLatin1Char('.') + estensione;
    if (QFileInfo::exists(file)
        && MessageBox(TestoStampaRisultati(TSR_SOVRASCRIVI, "%1 already exists. Replace it?")
                          .arg(QDir::toNativeSeparators(file)),
                      {}, MB_YESNO | MB_ICONQUESTION, finestra)
               != IDYES)
        return {};
    return file;
}
