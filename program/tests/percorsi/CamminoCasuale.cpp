#include "CamminoCasuale.h"

#include "CCondView.h"
#include "CDAOCombo.h"
#include "CDrycoolerView.h"
#include "CEditHNum.h"
#include "CEvapView.h"
#include "CFormBatteria.h"
#include "CGenGridWnd.h"
#include "CInitTabView.h"
#include "CListiniView.h"
#include "CLiquidiCombo.h"
#include "CLoadCalcolo.h"
#include "CLoadData.h"
#include "CMainFrame.h"
#include "CMonoView.h"
#include "CMultiCalcView.h"
#include "CMultiCalcViewGen.h"
#include "CMultiGridWnd.h"
#include "CParametriGriglia.h"
#include "CPluvinaApp.h"
#include "CRecoveryView.h"
#include "CRisultatoSheet.h"
#include "CSelEdit.h"
#include "CSelectCoilGridWnd.h"
#include "CSelectCoilView.h"
#include "CTubiEdit.h"
#include "CWorkspaceProjectBar.h"
#include "CAnalisiResaView.h"
#include "CasiBatteria.h"
#include "ColonneMultiCalc.h"
#include "ComandiFrame.h"
#include "IdControllo.h"
#include "TestiMultiCalc.h"
#include "TestiReport.h"
#include "TestiVapore.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <cmath>
#include <gtest/gtest-spi.h>
#include <random>

using namespace ComandiFrame;

namespace cammino {

namespace {

const char* NomeAzione(Azione a)
{
    switch (a) {
    case Azione::Calcola: return "Calcola";
    case Azione::Stampa: return "Stampa";
    case Azione::CaricaAlbero: return "Apri dall'albero";
    case Azione::CaricaApri: return "Ctrl+O";
    case Azione::Scheda: return "Scheda";
    case Azione::Listino: return "Listino prezzi";
    case Azione::Multicalcolo: return "Calcoli multipli";
    case Azione::StampaTutti: return "Stampa Tutti dei calcoli multipli";
    case Azione::Drycooler: return "Dry cooler";
    case Azione::Recupero: return "Recupero di calore";
    case Azione::SistemaVapore: return "Sistema vapore-condensa";
    case Azione::Ottimizzazione: return "Ottimizzazione";
    case Azione::Analisi: return "Analisi di resa";
    case Azione::Riavvio: return "Esci e riavvia";
    case Azione::StampaTuttiBobina: return "Stampa Tutti";
    case Azione::RigaDueNo: return "\"Sostituire la riga 2?\" No";
    }
    return "?";
}

const char* NomeSalvataggio(Salvataggio s)
{
    switch (s) {
    case Salvataggio::NuovoProgetto: return "Nuovo progetto";
    case Salvataggio::NuovoCalcolo: return "Nuovo calcolo in progetto corrente";
    case Salvataggio::Modifiche: return "Modifiche a calcolo corrente";
    case Salvataggio::NuovaRevisione: return "Nuova revisione";
    case Salvataggio::Proposto: return "la scelta proposta";
    }
    return "?";
}

// How the print ends, as the user does it.
QString Uscita(Annullamento a)
{
    switch (a) {
    case Annullamento::Nessuno: return QStringLiteral(", PDF, OK");
    case Annullamento::Finestra: return QStringLiteral(", Annulla");
    case Annullamento::Stampante: return QStringLiteral(", OK senza PDF, Annulla nella scelta della stampante");
    case Annullamento::FileEsistente: return QStringLiteral(", PDF, OK, Annulla se chiede di sostituire il file");
    }
    return {};
}

} // namespace

const char* const SCHEDE_BOBINE[BOBINE] = {"Mono", "Cond", "Evap"};

// The coil cases the walk types, varied: air flow and temperature on every
// screen, the liquid or refrigerant by the case.
struct CasoBobina {
    const char* portata;
    const char* tAria;
    const char* fluido; // Mono: glycol percentage ("" water); Cond, Evap: the refrigerant
};
const CasoBobina CASI[BOBINE][VARIANTI] = {
    {{"5000", "27", ""}, {"4500", "27", ""}, {"5500", "28", ""}, {"5000", "26", "30"}, {"6000", "27", ""},
     {"4000", "27", "30"}},
    {{"6000", "30", "R410A"}, {"5000", "30", "R410A"}, {"7000", "32", "R134a"}, {"6000", "28", "R407C"},
     {"6500", "30", "R134a"}, {"5500", "25", "R410A"}},
    {{"6000", "27", "R404A"}, {"5000", "27", "R404A"}, {"7000", "25", "R407C"}, {"6000", "30", "R134a"},
     {"6500", "27", "R407C"}, {"6500", "28", "R404A"}},
};

// The construction entries the walk picks, as the user reads them in their
// lists: materials whose rules change the fin or the tube wall, and the
// screen's own copper tube back.
struct SceltaCostruzione {
    enum Lista { NESSUNA, TUBI, ALETTE, TELAIO } lista;
    const char* voce;
};
const SceltaCostruzione SCELTE_COSTRUZIONE[COSTRUZIONI] = {
    {SceltaCostruzione::NESSUNA, ""},
    {SceltaCostruzione::TUBI, "15,88X1mm Acciaio inox AISI 316"},
    {SceltaCostruzione::TUBI, "15,88X0,6mm Acciaio inox AISI 304"},
    {SceltaCostruzione::ALETTE, "0,15mm Rame D16,18 ondulata"},
    {SceltaCostruzione::TELAIO, "2mm Acciaio inox AISI 304"},
    {SceltaCostruzione::TUBI, "15,88X0,4mm Rame"},
};

QString Passo::Descrizione(int ditta) const
{
    QString d = QStringLiteral("%1. %2").arg(numero).arg(QLatin1String(NomeAzione(azione)));
    const QString tag = QStringLiteral("K%1").arg(numero, 3, 10, QLatin1Char('0'));
    const auto intestazione = [&] {
        return nuovaIntestazione ? QStringLiteral(", cliente \"Cliente %1\", riferimento \"Rif %1\"%2")
                                       .arg(tag, ditta == DITTA_LUMO ? QStringLiteral(", posizione \"Pos %1\"").arg(tag)
                                                                     : QString())
                                 : QStringLiteral(", intestazione lasciata com'è");
    };
    const auto caso = [&] {
        const CasoBobina& c = CASI[bobina][variante];
        static const char* const liste[] = {"", "tubo", "aletta", "telaio"};
        const SceltaCostruzione& s = SCELTE_COSTRUZIONE[costruzione];
        return QStringLiteral(" %1: aria %2 m³/h a %3 °C%4").arg(QLatin1String(SCHEDE_BOBINE[bobina]), QLatin1String(c.portata),
                                                               QLatin1String(c.tAria),
                                                               *c.fluido ? QStringLiteral(", %1%2").arg(QLatin1String(c.fluido),
                                                                                                         bobina == MONO ? QStringLiteral(" % glicole") : QString())
                                                                         : QString())
               + (s.lista == SceltaCostruzione::NESSUNA
                      ? QString()
                      : QStringLiteral(", %1 \"%2\" scelto").arg(QLatin1String(liste[s.lista]), QLatin1String(s.voce)));
    };
    const QString documentoStampato = documento == 0 ? QStringLiteral(", scheda tecnica") : QStringLiteral(", offerta");
    // The question a tab change may ask, answered No where the step says so.
    const QString rigaDue = rigaDueSi ? QString() : QStringLiteral(", a \"Sostituire la riga 2?\" No");
    switch (azione) {
    case Azione::Calcola: return d + caso() + QStringLiteral(", F3, risultati chiusi con OK");
    case Azione::Stampa:
        return d + caso() + QStringLiteral(" (se la scheda non ne mostra già uno), F3, Stampa") + documentoStampato
               + intestazione() + QStringLiteral(", ") + QLatin1String(NomeSalvataggio(salva)) + Uscita(annulla);
    case Azione::CaricaAlbero: return d + QStringLiteral(": voce %1 dei calcoli elencati, doppio clic, Sì").arg(scelta);
    case Azione::CaricaApri:
        return d + QStringLiteral(" su %1: progetto %2 dell'elenco, calcolo %3 dell'elenco sotto, cliccato, OK")
                       .arg(QLatin1String(SCHEDE_BOBINE[bobina]))
                       .arg(scelta % 13)
                       .arg(scelta / 13);
    case Azione::Scheda: return d + QStringLiteral(": la scheda %1 tra quelle aperte").arg(scelta) + rigaDue;
    case Azione::Listino:
        return d + (ristampa ? QStringLiteral(": Stampa") : QStringLiteral(": riga aggiunta (4 ranghi, 20 tubi, %1 mm, 10 circuiti), Stampa")
                                                                .arg(1000 + 200 * (scelta % 3)))
               + (ristampa ? QStringLiteral(", intestazione lasciata com'è") : intestazione()) + Uscita(annulla);
    case Azione::Multicalcolo:
        return d + QStringLiteral(" (aperti sul calcolo Mono, %1 copie della riga, o una riga cambiata), cliente \"Cliente %2\", F3")
                       .arg(1 + scelta % 3)
                       .arg(tag)
               + rigaDue;
    case Azione::StampaTutti: return d + QStringLiteral(", righe spuntate %1").arg(1 + scelta % 3) + Uscita(annulla) + rigaDue;
    case Azione::Drycooler:
    case Azione::Recupero:
    case Azione::SistemaVapore:
    case Azione::Ottimizzazione:
    case Azione::Analisi:
        return d + (ristampa ? QStringLiteral(", stampato di nuovo com'è (se già calcolato), intestazione lasciata com'è, la scelta proposta")
                             : QStringLiteral(", calcolato e stampato") + intestazione())
               + documentoStampato + Uscita(annulla);
    case Azione::Riavvio: return d;
    case Azione::StampaTuttiBobina:
        return d + QStringLiteral(" su %1: portata d'aria cambiata in %2 senza calcolare, Stampa Tutti")
                       .arg(QLatin1String(SCHEDE_BOBINE[bobina]), QLatin1String(CASI[bobina][variante].portata))
               + documentoStampato + Uscita(annulla);
    case Azione::RigaDueNo:
        return d + caso() + QStringLiteral(", F3, OK; Calcoli multipli (aperti prima se non lo sono), a \"Sostituire la riga 2?\" No, F3");
    }
    return d;
}

std::vector<Passo> GeneraCammino(quint32 seme, int ditta, int passi, bool costruzioni)
{
    std::mt19937 generatore(seme);
    std::mt19937 generatoreCostruzioni(seme ^ 0x9e3779b9u);
    const auto caso = [&generatore](int n) { return std::uniform_int_distribution<int>(0, n - 1)(generatore); };
    std::vector<Azione> giro = {Azione::Calcola,      Azione::Stampa,        Azione::Stampa,     Azione::Stampa,
                                Azione::Stampa,       Azione::CaricaAlbero,  Azione::CaricaApri, Azione::Scheda,
                                Azione::Multicalcolo, Azione::StampaTutti,   Azione::Drycooler,  Azione::Recupero,
                                Azione::SistemaVapore, Azione::Ottimizzazione, Azione::Analisi,  Azione::Riavvio,
                                Azione::StampaTuttiBobina, Azione::RigaDueNo};
    // LUMO sells without price lists.
    if (ditta != DITTA_LUMO)
        giro.push_back(Azione::Listino);
    std::vector<Passo> cammino;
    while (static_cast<int>(cammino.size()) < passi) {
        std::shuffle(giro.begin(), giro.end(), generatore);
        for (const Azione a : giro) {
            if (static_cast<int>(cammino.size()) >= passi)
                break;
            Passo p;
            p.azione = a;
            p.bobina = caso(BOBINE);
            p.variante = caso(VARIANTI);
            // LUMO prints no offer of a coil.
            p.documento = ditta == DITTA_LUMO ? 0 : caso(2);
            p.salva = static_cast<Salvataggio>(caso(5));
            // Half the prints go through; the others are cancelled at one of the three points.
            const int annulla = caso(6);
            p.annulla = annulla < 3 ? Annullamento::Nessuno : static_cast<Annullamento>(annulla - 2);
            p.ristampa = caso(2) == 0;
            p.rigaDueSi = caso(3) != 0;
            p.scelta = caso(1000);
            p.nuovaIntestazione = caso(4) != 0;
            p.numero = static_cast<int>(cammino.size()) + 1;
            // A third of the coils typed get another tube, fin or frame.
            const int costruzione = std::uniform_int_distribution<int>(0, 3 * (COSTRUZIONI - 1) - 1)(generatoreCostruzioni);
            if (costruzioni && costruzione < COSTRUZIONI - 1)
                p.costruzione = 1 + costruzione;
            cammino.push_back(p);
        }
    }
    return cammino;
}

std::vector<Passo> Riduci(std::vector<Passo> passi, const std::function<bool(const std::vector<Passo>&)>& fallisce,
                          const std::function<bool()>& basta)
{
    std::size_t parti = 2;
    while (passi.size() >= 2 && !basta()) {
        const std::size_t lunghezza = (passi.size() + parti - 1) / parti;
        bool ridotto = false;
        for (std::size_t inizio = 0; inizio < passi.size() && !basta(); inizio += lunghezza) {
            std::vector<Passo> resto(passi.begin(), passi.begin() + static_cast<std::ptrdiff_t>(inizio));
            resto.insert(resto.end(), passi.begin() + static_cast<std::ptrdiff_t>(std::min(passi.size(), inizio + lunghezza)),
                         passi.end());
            if (!resto.empty() && fallisce(resto)) {
                passi = std::move(resto);
                parti = std::max<std::size_t>(parti - 1, 2);
                ridotto = true;
                break;
            }
        }
        if (!ridotto) {
            if (parti >= passi.size())
                break;
            parti = std::min(parti * 2, passi.size());
        }
    }
    return passi;
}

} // namespace cammino

using namespace cammino;

namespace {

// The calculation tables of the coil screens, and the kind the project links name.
const char* const TABELLE[BOBINE] = {"CALCOLI", "CALCOLICOND", "CALCOLIEVAP"};
const int TIPI[BOBINE] = {1, 3, 2};
const QString LEGAMI = QStringLiteral("CALCOLI PER PROGETTO");
const QString PROGETTI = QStringLiteral("PROGETTI");
const QString PROGETTI_RECUPERO = QStringLiteral("PROGETTI RECUPERO");

// The calculation numbers a document prints ("CC User-1-00001/3": id 1 of kind 3).
QSet<std::pair<qint64, int>> NumeriStampati(const QString& testo)
{
    static const QRegularExpression numero(QStringLiteral("-(\\d{4,6})/([123])\\b"));
    QSet<std::pair<qint64, int>> numeri;
    for (auto m = numero.globalMatch(testo); m.hasNext();) {
        const QRegularExpressionMatch n = m.next();
        numeri.insert({n.captured(1).toLongLong(), n.captured(2).toInt()});
    }
    return numeri;
}

QString Numeri(const QSet<std::pair<qint64, int>>& numeri)
{
    QStringList testi;
    for (const auto& [id, tipo] : numeri)
        testi << QStringLiteral("%1/%2").arg(id).arg(tipo);
    return testi.isEmpty() ? QStringLiteral("nessuno") : testi.join(QLatin1Char(' '));
}

// A stored or shown value as one text, numbers alike however written (with
// a decimal point or a decimal comma).
QString Normale(const QString& testo)
{
    const QString t = testo.trimmed();
    bool ok = false;
    const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? QString::number(v, 'g', 10) : t;
}

QString Campi2Testo(const Campi& c)
{
    QStringList parti;
    for (auto it = c.begin(); it != c.end(); ++it)
        parti << it.key() + QLatin1Char('=') + it.value();
    return parti.join(QStringLiteral(", "));
}

bool Contiene(const Campi& riga, const Campi& attesi)
{
    for (auto it = attesi.begin(); it != attesi.end(); ++it)
        if (Normale(riga.value(it.key())) != Normale(it.value()))
            return false;
    return true;
}

// The inputs of `c`, with its header, as its stored row holds them.
Campi Riga(const Calcolo& c, const Intestazione& testa)
{
    Campi r = c.ingressi;
    // The revision stamp is the store's count of saves, not what the screen shows.
    r.remove(QStringLiteral("TIMBRO"));
    r[QStringLiteral("CLIENTE")] = testa.cliente;
    r[QStringLiteral("RIFERIMENTO")] = testa.riferimento;
    r[QStringLiteral("POSIZIONE")] = testa.posizione;
    return r;
}

// A printed text as two prints of one calculation must agree on: dates,
// running numbers and the tags of the headers typed masked.
QString Confrontabile(const QString& testo)
{
    static const QRegularExpression etichetta(QStringLiteral("K\\d{3}"));
    return Mascherato(testo).replace(etichetta, QStringLiteral("K###"));
}

// Clicks the cell (riga, colonna) of a grid where the user sees it, by the
// grid's own row and column numbers.
bool ClicCellaGriglia(CGrigliaWnd* griglia, int riga, int colonna)
{
    const QAbstractItemModel* m = griglia->model();
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c) {
            const QModelIndex i = m->index(r, c);
            if (CParametriGriglia::RigaDi(i) != riga || CParametriGriglia::ColonnaDi(i) != colonna)
                continue;
            griglia->scrollTo(i);
            CUtente::Attendi();
            if (!QApplication::activeWindow()) {
                QApplication::setActiveWindow(griglia->window());
                CUtente::Attendi();
            }
            const QRect cella = griglia->visualRect(i);
            if (!cella.isValid() || !griglia->viewport()->rect().contains(cella.center()))
                return false;
            QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, cella.center());
            CUtente::Attendi();
            return true;
        }
    return false;
}

template <typename V>
V* Vista(CUtente& u)
{
    const QList<V*> viste = u.Frame().findChildren<V*>();
    return viste.isEmpty() ? nullptr : viste.front();
}

} // namespace

namespace {

// The numbers of a list as the differences show them.
template <typename T>
QString Elenco(const QList<T>& numeri)
{
    QStringList testi;
    for (T n : numeri)
        testi << QString::number(n);
    return testi.join(QLatin1Char(' '));
}

// A data row of the multi-calculation from its length to its fluid, as the differences show it.
QString TestiRigaDati(CMultiCalcView& m, int riga)
{
    QStringList testi;
    for (int c = colonne_dati::LUNGHEZZA; c <= colonne_dati::FLUIDO; ++c)
        testi << m.ParametriDati().Testo(riga, c);
    return testi.join(QLatin1Char('|'));
}

} // namespace

Intestazione PercorsoCammino::Etichettata(int numero, int ditta)
{
    const QString tag = QStringLiteral("K%1").arg(numero, 3, 10, QLatin1Char('0'));
    return {QStringLiteral("Cliente ") + tag, QStringLiteral("Rif ") + tag,
            ditta == DITTA_LUMO ? QStringLiteral("Pos ") + tag : QString()};
}

void PercorsoCammino::Differente(const QString& tipo, const QString& dettaglio)
{
    // Faults a long run names in PLUVINA_CAMMINO_NOTI are told and the walk
    // goes on, to find the others.
    static const QStringList noti = qEnvironmentVariable("PLUVINA_CAMMINO_NOTI").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const bool noto = std::any_of(noti.begin(), noti.end(), [&tipo](const QString& n) { return tipo.contains(n); });
    if (noto) {
        qWarning().noquote() << "known:" << (m_passo ? m_passo->Descrizione(m_ditta) : QString()) << "\n  " << tipo << "\n  " << dettaglio;
        return;
    }
    m_differenze.push_back({tipo, dettaglio});
}

// ------------------------------------------------------------------ the store

Archivio PercorsoCammino::LeggiArchivio() const
{
    Archivio a;
    const auto leggi = [&a](QSqlDatabase& db, const QString& tabella, const QString& sql) {
        QSqlQuery q(db);
        if (!q.exec(sql))
            return;
        while (q.next()) {
            Campi c;
            const QSqlRecord r = q.record();
            for (int i = 1; i < r.count(); ++i)
                c[r.fieldName(i).toUpper()] = TestoValore(q.value(i));
            a[tabella][q.value(0).toLongLong()] = c;
        }
    };
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cammino"));
        db.setDatabaseName(QDir(Lavoro()).filePath(QStringLiteral("ARCHIVI/zoza.db")));
        if (db.open()) {
            for (const char* t : TABELLE)
                leggi(db, QLatin1String(t),
                      QStringLiteral("SELECT IDCALCOLI, CLIENTE, RIFERIMENTO, POSIZIONE, PORTATAARIA, TARIAIN, LUNGHEZZA, "
                                     "TUBI, IDLIQUIDO, IDTUBO, IDALETTA, PASSOALETTA, SPESSTELAIO, TIPOTELAIO, TIMBRO FROM %1")
                          .arg(QLatin1String(t)));
            leggi(db, PROGETTI, QStringLiteral("SELECT IDPROGETTO, CLIENTE, RIFERIMENTO FROM PROGETTI"));
            leggi(db, LEGAMI, QStringLiteral("SELECT IDCALCOLIPROG, TIPO, IDPROGETTO, IDCALC FROM [CALCOLI PER PROGETTO]"));
            leggi(db, QStringLiteral("REVISIONI"),
                  QStringLiteral("SELECT IDREVISIONE, IDCALCOLI, IDCALCOLIFIRST, TIPOCALCOLO FROM REVISIONI"));
            leggi(db, QStringLiteral("OFFERTE_TESTA"), QStringLiteral("SELECT IDOFFER, CLIENTE FROM OFFERTE_TESTA"));
            leggi(db, QStringLiteral("OFFERTE_RIGHE_MONO"),
                  QStringLiteral("SELECT IDCALCOLI, CLIENTE, RIFERIMENTO, POSIZIONE, IDOFFER FROM OFFERTE_RIGHE_MONO"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("cammino"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cammino"));
        db.setDatabaseName(QDir(Lavoro()).filePath(QStringLiteral("ARCHIVI/hrecprj.db")));
        if (db.open())
            leggi(db, PROGETTI_RECUPERO, QStringLiteral("SELECT IDPROGETTO, CLIENTE, DESCR FROM PROGETTI"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("cammino"));
    return a;
}

void PercorsoCammino::ControllaArchivio(const Effetto& effetto, const Archivio& dopo)
{
    QSet<QString> tabelle;
    for (const auto& [t, righe] : m_archivio)
        tabelle.insert(t);
    for (const auto& [t, righe] : dopo)
        tabelle.insert(t);
    static const std::map<qint64, Campi> vuota;
    for (const QString& t : tabelle) {
        const auto a = m_archivio.find(t);
        const auto b = dopo.find(t);
        const std::map<qint64, Campi>& prima = a == m_archivio.end() ? vuota : a->second;
        const std::map<qint64, Campi>& ora = b == dopo.end() ? vuota : b->second;
        for (const auto& [id, campi] : prima) {
            const auto riga = ora.find(id);
            if (riga == ora.end()) {
                Differente(QStringLiteral("riga cancellata da %1").arg(t), QStringLiteral("%1 %2: %3").arg(t).arg(id).arg(Campi2Testo(campi)));
                continue;
            }
            const auto aggiornata = effetto.aggiornate.find({t, id});
            if (aggiornata != effetto.aggiornate.end()) {
                if (!Contiene(riga->second, aggiornata->second))
                    Differente(QStringLiteral("riga di %1 non aggiornata come il calcolo della schermata").arg(t),
                               QStringLiteral("%1 %2 ora: %3\n      attesa: %4")
                                   .arg(t)
                                   .arg(id)
                                   .arg(Campi2Testo(riga->second), Campi2Testo(aggiornata->second)));
            } else if (riga->second != campi) {
                Differente(QStringLiteral("riga di %1 cambiata da un passo che non la tocca").arg(t),
                           QStringLiteral("%1 %2 era: %3\n      ora:  %4").arg(t).arg(id).arg(Campi2Testo(campi), Campi2Testo(riga->second)));
            }
        }
        int nuove = 0;
        const auto attese = effetto.nuove.find(t);
        const Effetto::Nuove nessuna;
        const Effetto::Nuove& n = attese == effetto.nuove.end() ? nessuna : attese->second;
        for (const auto& [id, campi] : ora) {
            if (prima.count(id))
                continue;
            ++nuove;
            if (!Contiene(campi, n.campi))
                Differente(QStringLiteral("nuova riga di %1 con altri dati").arg(t),
                           QStringLiteral("%1 %2: %3\n      attesi: %4").arg(t).arg(id).arg(Campi2Testo(campi), Campi2Testo(n.campi)));
        }
        if (nuove < n.minimo || nuove > n.massimo)
            Differente(QStringLiteral("righe aggiunte a %1: %2").arg(t).arg(nuove < n.minimo ? QStringLiteral("meno del dovuto") : QStringLiteral("più del dovuto")),
                       QStringLiteral("%1: %2 nuove, attese da %3 a %4").arg(t).arg(nuove).arg(n.minimo).arg(n.massimo));
    }
}

QList<qint64> PercorsoCammino::Nuove(const Archivio& dopo, const QString& tabella) const
{
    QList<qint64> ids;
    const auto b = dopo.find(tabella);
    if (b == dopo.end())
        return ids;
    const auto a = m_archivio.find(tabella);
    for (const auto& [id, campi] : b->second)
        if (a == m_archivio.end() || !a->second.count(id))
            ids << id;
    return ids;
}

// ------------------------------------------------------------------ documents

QString PercorsoCammino::TestoUltimoPdf()
{
    QStringList scritti;
    for (const QString& f : File(QStringLiteral("*.[pP][dD][fF]")))
        if (QFileInfo(f).lastModified() >= m_inizioPasso)
            scritti << f;
    QString testo;
    m_documenti.clear();
    for (const QString& f : scritti) {
        m_documenti << TestoPdf(f);
        testo += m_documenti.back() + QLatin1Char('\f');
    }
    // The texts read, kept where asked, to look at.
    if (const QString cartella = qEnvironmentVariable("PLUVINA_CAMMINO_DOCUMENTI"); !cartella.isEmpty() && m_passo) {
        QDir().mkpath(cartella);
        QFile file(QDir(cartella).filePath(QStringLiteral("%1.txt").arg(m_passo->numero, 3, 10, QLatin1Char('0'))));
        if (file.open(QIODevice::WriteOnly))
            file.write(testo.toUtf8());
    }
    return testo;
}

void PercorsoCammino::ControllaDocumento(QString chiave, const Intestazione& propria, bool deveEsserci)
{
    const QString testo = TestoUltimoPdf();
    m_ultimoTesto = testo;
    if (testo.isEmpty()) {
        if (deveEsserci)
            Differente(QStringLiteral("nessun documento stampato"), chiave);
        return;
    }
    if (!deveEsserci) {
        Differente(QStringLiteral("documento stampato da una stampa annullata"), chiave);
        return;
    }
    const QSet<QString> proprie = Etichette(propria.cliente + QLatin1Char(' ') + propria.riferimento + QLatin1Char(' ') + propria.posizione);
    const QSet<QString> altre = Etichette(testo) - proprie;
    if (!altre.isEmpty())
        Differente(QStringLiteral("il documento porta l'intestazione di un altro calcolo"),
                   QStringLiteral("%1: stampa %2 per \"%3\" / \"%4\"").arg(chiave, QStringList(altre.values()).join(QLatin1Char(' ')), propria.cliente, propria.riferimento));
    if (!propria.cliente.isEmpty() && !testo.contains(propria.cliente))
        Differente(QStringLiteral("il documento non porta il cliente del suo calcolo"),
                   QStringLiteral("%1: \"%2\" non stampato").arg(chiave, propria.cliente));
    if (chiave.isEmpty())
        return;
    // The same calculation printed in the same layout reads the same, whatever came before;
    // with a header, or without, as this one.
    chiave += QStringLiteral(" intestazione %1%2%3")
                  .arg(propria.cliente.isEmpty() ? '-' : 'C')
                  .arg(propria.riferimento.isEmpty() ? '-' : 'R')
                  .arg(propria.posizione.isEmpty() ? '-' : 'P');
    const QString mascherato = Confrontabile(testo);
    const auto prima = m_stampati.constFind(chiave);
    if (prima == m_stampati.constEnd())
        m_stampati.insert(chiave, mascherato);
    else if (*prima != mascherato)
        Differente(QStringLiteral("lo stesso calcolo stampa un documento diverso"),
                   chiave + QLatin1Char('\n') + QString::fromStdString(Differenze(*prima, mascherato)));
}

// ------------------------------------------------------------------ answers

void PercorsoCammino::Risposte()
{
    Rispondi("CRisultatoSheet", [this](QDialog& d) {
        ++m_schedeLette;
        Clic(TrovaControllo<QAbstractButton>(&d, m_risultatiStampa ? CRisultatoSheet::ID_STAMPA : CRisultatoSheet::ID_OK));
    });
    for (const char* classe : {"CJovDlgStampa", "CLumoDlgStampa", "CDlgStampaGen", "CDlgStampaListini", "CDlgStampaProgetto"})
        Rispondi(classe, [this](QDialog& d) { RispondiStampa(d); });
    Rispondi("CLoadData", [this](QDialog& d) { RispondiCarica(d); });
    Rispondi("QFileDialog", [this](QDialog& d) {
        if (auto* nome = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            CUtente::Scrivi(nome, QStringLiteral("analisi %1.pdf").arg(m_passo ? m_passo->numero : 0));
        SalvaComeProposto(d);
    });
    Rispondi("QPrintDialog", [](QDialog& d) { d.reject(); });
    RispondiAgliAltri([this](QDialog& d) {
        Differente(QStringLiteral("finestra inattesa %1").arg(QLatin1String(d.metaObject()->className())), d.windowTitle());
        d.reject();
    });
}

void PercorsoCammino::Clic(QAbstractButton* b)
{
    if (b)
        CUtente::Clic(b);
}

void PercorsoCammino::RispondiStampa(QDialog& d)
{
    FinestraStampa& f = m_finestra;
    ++f.aperte;
    const auto campo = [&d](int id) {
        auto* e = TrovaControllo<QLineEdit>(&d, id);
        return e;
    };
    QLineEdit* cliente = campo(1017);
    QLineEdit* riferimento = campo(1018) ? campo(1018) : campo(1544);
    QLineEdit* posizione = m_ditta == DITTA_LUMO ? campo(1019) : campo(1029);
    const auto visibile = [](QLineEdit* e) { return e && e->isVisible(); };
    const QString classe = QLatin1String(d.metaObject()->className());
    if (f.attesa && f.aperte == 1) {
        const Intestazione vista{visibile(cliente) ? cliente->text() : f.inizio.cliente,
                                 visibile(riferimento) ? riferimento->text() : f.inizio.riferimento,
                                 visibile(posizione) ? posizione->text() : f.inizio.posizione};
        if (!(vista == f.inizio))
            Differente(QStringLiteral("la finestra di stampa parte da un'altra intestazione"),
                       QStringLiteral("%1 mostra \"%2\" / \"%3\" / \"%4\", il suo calcolo ha \"%5\" / \"%6\" / \"%7\"")
                           .arg(classe, vista.cliente, vista.riferimento, vista.posizione, f.inizio.cliente, f.inizio.riferimento,
                                f.inizio.posizione));
    }
    if (f.scrivi) {
        if (visibile(cliente))
            CUtente::Scrivi(cliente, f.nuova.cliente);
        if (visibile(riferimento))
            CUtente::Scrivi(riferimento, f.nuova.riferimento);
        if (visibile(posizione))
            CUtente::Scrivi(posizione, f.nuova.posizione);
    }
    f.usata = {visibile(cliente) ? cliente->text() : f.inizio.cliente,
               visibile(riferimento) ? riferimento->text() : f.inizio.riferimento,
               visibile(posizione) ? posizione->text() : f.inizio.posizione};
    if (auto* lista = d.findChild<QListWidget*>(); lista && lista->isVisible() && lista->isEnabled() && f.documento < lista->count()) {
        QListWidgetItem* voce = lista->item(f.documento);
        lista->scrollToItem(voce);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(voce).center());
        CUtente::Attendi();
    }
    Salvataggio scelta = Salvataggio::NuovoProgetto;
    auto* gruppo = TrovaControllo<QGroupBox>(&d, 1463);
    if (gruppo && gruppo->isVisible()) {
        auto* progetto = TrovaControllo<QRadioButton>(&d, 1197);
        auto* modifiche = TrovaControllo<QRadioButton>(&d, 1198);
        auto* calcolo = TrovaControllo<QRadioButton>(&d, 1199);
        auto* revisione = TrovaControllo<QCheckBox>(&d, 1226);
        const auto usabile = [](QAbstractButton* b) { return b && b->isVisible() && b->isEnabled(); };
        const bool offerte = usabile(modifiche);
        if (f.modifiche && *f.modifiche != offerte)
            Differente(offerte ? QStringLiteral("\"Modifiche a calcolo corrente\" offerto per un calcolo non memorizzato")
                               : QStringLiteral("\"Modifiche a calcolo corrente\" non offerto per il calcolo memorizzato della schermata"),
                       classe);
        Salvataggio voluta = f.salva;
        // The user of the model sees the choices the model offers.
        if ((voluta == Salvataggio::Modifiche || voluta == Salvataggio::NuovaRevisione) && (!offerte || f.modifiche == false))
            voluta = Salvataggio::NuovoCalcolo;
        // A calculation the window proposes to save in place is not copied
        // into its own project on purpose: the user takes the proposal.
        if (voluta == Salvataggio::NuovoCalcolo && modifiche && modifiche->isChecked())
            voluta = Salvataggio::Modifiche;
        if (voluta == Salvataggio::NuovoCalcolo && !usabile(calcolo))
            voluta = Salvataggio::NuovoProgetto;
        switch (voluta) {
        case Salvataggio::Modifiche:
        case Salvataggio::NuovaRevisione: CUtente::Clic(modifiche); break;
        case Salvataggio::NuovoCalcolo: CUtente::Clic(calcolo); break;
        case Salvataggio::Proposto: break;
        case Salvataggio::NuovoProgetto:
            if (usabile(progetto))
                CUtente::Clic(progetto);
            break;
        }
        if (usabile(revisione) && voluta != Salvataggio::Proposto)
            CUtente::Spunta(&d, revisione->text().remove(QLatin1Char('&')).trimmed(), voluta == Salvataggio::NuovaRevisione);
        if (voluta == Salvataggio::NuovaRevisione)
            if (auto* motivo = campo(1426); visibile(motivo) && motivo->isEnabled())
                CUtente::Scrivi(motivo, QStringLiteral("Revisione %1").arg(m_passo ? m_passo->numero : 0));
        // What the window will do, as its choices show it.
        if (calcolo && calcolo->isChecked())
            scelta = Salvataggio::NuovoCalcolo;
        else if (modifiche && modifiche->isChecked())
            scelta = revisione && revisione->isChecked() ? Salvataggio::NuovaRevisione : Salvataggio::Modifiche;
    }
    f.scelta = scelta;
    switch (f.annulla) {
    case Annullamento::Finestra:
        f.scelta.reset();
        CUtente::Clic(TrovaControllo<QPushButton>(&d, IDCANCEL));
        return;
    case Annullamento::Stampante: StampaSenzaUscita(d); return;
    case Annullamento::Nessuno:
    case Annullamento::FileEsistente: StampaInPdf(d); return;
    }
}

bool PercorsoCammino::Annullata() const
{
    const FinestraStampa& f = m_finestra;
    return f.aperte > 0
           && (!f.scelta || f.annulla == Annullamento::Stampante || (f.annulla == Annullamento::FileEsistente && f.fileChiesto));
}

int PercorsoCammino::RispondiMessaggio(const MessaggioMostrato& m)
{
    m_messaggi.push_back(m);
    // A text of the program's with its place-holders ("%1") standing for anything.
    const auto dice = [&m](long id) {
        static const QRegularExpression segnaposto(QStringLiteral("%\\d"));
        QStringList parti = g_language.GetText(id).trimmed().split(segnaposto);
        for (QString& parte : parti)
            parte = QRegularExpression::escape(parte);
        const QString modello = parti.join(QStringLiteral(".*"));
        return !modello.isEmpty() && QRegularExpression(modello, QRegularExpression::DotMatchesEverythingOption).match(m.testo).hasMatch();
    };
    if (dice(TR_FILE_ESISTENTE)) {
        m_finestra.fileChiesto = true;
        return m_finestra.annulla == Annullamento::FileEsistente ? IDCANCEL : IDYES;
    }
    // A screen printed again keeps the rows it holds; any other visit starts
    // a new system, which empties the screen and leaves nothing to print again.
    if (dice(TVP_SCARTA_RIGHE)) {
        if (m_finestra.ristampa)
            return IDNO;
        m_toccate << QStringLiteral("CMultiCalcViewGen");
        m_ultime[VAPORE] = {};
        return IDYES;
    }
    if (dice(TM_SOSTITUIRE_RIGA_DUE)) {
        const bool si = !m_passo || m_passo->rigaDueSi;
        m_rigaDue = si ? RigaDue::Si : RigaDue::No;
        // Behind the question the batch is still as it was.
        if (!si)
            if (auto* multi = m_utente ? Vista<CMultiCalcView>(*m_utente) : nullptr)
                MultiComePrima(LeggiForma(*multi), QStringLiteral("dietro la domanda"));
        return si ? IDYES : IDNO;
    }
    return m_rispostaMessaggi;
}

// ------------------------------------------------------------------ screens

QWidget* PercorsoCammino::VistaBobina(CUtente& u, int bobina) const
{
    switch (bobina) {
    case MONO: return Vista<CMonoView>(u);
    case COND: return Vista<CCondView>(u);
    case EVAP: return Vista<CEvapView>(u);
    default: return nullptr;
    }
}

bool PercorsoCammino::VaiA(CUtente& u, QWidget* vista)
{
    CInitTabView* schede = u.Frame().TabView();
    const int indice = schede->IndiceDi(vista);
    if (indice < 0)
        return false;
    if (u.Schermata() == vista)
        return true;
    const bool fatto = u.Scheda(schede->BarraTab()->tabText(indice));
    DopoLaRisposta(u);
    return fatto;
}

void PercorsoCammino::DopoLaRisposta(CUtente& u)
{
    auto* multi = qobject_cast<CMultiCalcView*>(u.Schermata());
    if (m_rigaDue != RigaDue::No || !multi || !m_multiPrima)
        return;
    MultiComePrima(LeggiForma(*multi), QStringLiteral("dopo la risposta"));
    m_multiPrima.reset();
}

Campi PercorsoCammino::IngressiMostrati(int bobina, CUtente& u) const
{
    auto* v = qobject_cast<CPluvinaView*>(VistaBobina(u, bobina));
    if (!v)
        return {};
    Campi c;
    c[QStringLiteral("PORTATAARIA")] = Normale(v->m_numPortataAria->text());
    c[QStringLiteral("TARIAIN")] = Normale(v->m_numTAria->text());
    c[QStringLiteral("LUNGHEZZA")] = Normale(v->m_numLunghezza->text());
    c[QStringLiteral("TUBI")] = Normale(v->m_editTubi->text());
    c[QStringLiteral("IDTUBO")] = QString::number(v->m_comboTubi->RetrieveValue());
    c[QStringLiteral("IDALETTA")] = QString::number(v->m_comboAlette->RetrieveValue());
    // The pitch list reads "2,5mm"; the store holds the number.
    c[QStringLiteral("PASSOALETTA")] = Normale(v->m_comboPassoAlette->currentText().remove(QStringLiteral("mm")));
    if (bobina != MONO)
        c[QStringLiteral("IDLIQUIDO")] = QString::number(v->m_comboFluido->RetrieveValue());
    return c;
}

void PercorsoCammino::Digita(CUtente& u, int bobina, int variante, int costruzione, bool perRanghi)
{
    const CasoBobina& caso = CASI[bobina][variante];
    if (bobina == MONO) {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        auto* v = qobject_cast<CMonoView*>(u.Schermata());
        ASSERT_NE(v, nullptr);
        // The air outlet temperature and the pressure drop, whatever the screen asked for before.
        if (v->m_tipoDato->currentIndex() != 2)
            CUtente::Scegli(v->m_tipoDato, 2);
        if (v->m_tipoDatoLiquido->currentIndex() != 0)
            CUtente::Scegli(v->m_tipoDatoLiquido, 0);
        if (*caso.fluido) {
            CUtente::Scegli(v->m_comboGlicole, QStringLiteral("Propilenico"));
            CUtente::Scrivi(v->m_editGlicole, QLatin1String(caso.fluido));
        } else if (v->m_comboGlicole->currentIndex() >= 0) {
            // "No glycol", the list's last entry, leaves the list blank.
            CUtente::Scegli(v->m_comboGlicole, v->m_comboGlicole->count() - 1);
        }
        if (perRanghi)
            AcquaRefrigerataPerRanghi(u);
        else
            AcquaRefrigerata(u);
    } else {
        Bifase(u, SCHEDE_BOBINE[bobina], caso.tAria, bobina == COND ? "3" : "4", caso.fluido);
        auto* v = qobject_cast<CPluvinaView*>(u.Schermata());
        ASSERT_NE(v, nullptr);
        if (auto* cond = qobject_cast<CCondView*>(v))
            CUtente::Scrivi(cond->m_editTCondensazione, QStringLiteral("45"));
        if (auto* evap = qobject_cast<CEvapView*>(v)) {
            CUtente::Scrivi(evap->m_editTEvaporazione, QStringLiteral("0"));
            CUtente::Scrivi(evap->m_editTCondensazione, QStringLiteral("40"));
        }
    }
    auto* v = qobject_cast<CPluvinaView*>(u.Schermata());
    ASSERT_NE(v, nullptr);
    // The case's air flow is in m³/h: a calculation opened before may show a face velocity.
    if (v->m_unitaPortataAria->currentIndex() != 0)
        CUtente::Scegli(v->m_unitaPortataAria, 0);
    CUtente::Scrivi(v->m_numPortataAria, QLatin1String(caso.portata));
    CUtente::Scrivi(v->m_numTAria, QLatin1String(caso.tAria));
    const SceltaCostruzione& scelta = SCELTE_COSTRUZIONE[costruzione];
    CDAOCombo* const liste[] = {nullptr, v->m_comboTubi, v->m_comboAlette, v->m_comboTelaio};
    if (scelta.lista != SceltaCostruzione::NESSUNA) {
        ASSERT_TRUE(CUtente::Scegli(liste[scelta.lista], QLatin1String(scelta.voce))) << scelta.voce;
    }
    Calcolo& c = m_bobine[bobina];
    c.ingressi = IngressiMostrati(bobina, u);
    c.variante = perRanghi ? VARIANTI + variante : variante;
    c.costruzione = QStringList{v->m_comboTubi->currentText(), v->m_comboAlette->currentText(),
                                v->m_comboPassoAlette->currentText(), v->m_comboTelaio->currentText()}
                        .join(QLatin1String(", "));
}

void PercorsoCammino::CalcolaBobina(CUtente& u, int bobina)
{
    u.Tasto(Qt::Key_F3);
    CUtente::Attendi();
    // A rating may raise the tube wall or the fin its rules ask for, and the
    // screen shows the coil it rated.
    Calcolo& c = m_bobine[bobina];
    if (c.ingressi.isEmpty())
        return;
    const Campi mostrati = IngressiMostrati(bobina, u);
    for (const char* campo : {"IDTUBO", "IDALETTA", "PASSOALETTA"})
        if (const auto m = mostrati.find(QLatin1String(campo)); m != mostrati.end())
            c.ingressi[QLatin1String(campo)] = *m;
}

void PercorsoCammino::MonoPronto(CUtente& u, const Passo& p)
{
    // The optimisation and the multi-calculation start from a coil rated for its duty.
    auto* mono = qobject_cast<CMonoView*>(VistaBobina(u, MONO));
    if (m_bobine[MONO].ingressi.isEmpty() || !mono || mono->m_tipoDato->currentIndex() == 3) {
        Digita(u, MONO, p.variante, p.costruzione);
        m_risultatiStampa = false;
        CalcolaBobina(u, MONO);
    }
    u.Scheda(QStringLiteral("Mono"));
}

// ------------------------------------------------------------------ steps

void PercorsoCammino::Calcola(CUtente& u, const Passo& p, bool stampa)
{
    Calcolo& c = m_bobine[p.bobina];
    const bool vuota = c.ingressi.isEmpty();
    // Typed on a screen that holds no stored calculation: the program cannot
    // know that the same coil may be stored already.
    const bool digitata = c.id < 0;
    if (!stampa || vuota) {
        ASSERT_NO_FATAL_FAILURE(Digita(u, p.bobina, p.variante, p.costruzione));
    } else {
        ASSERT_TRUE(u.Scheda(QLatin1String(SCHEDE_BOBINE[p.bobina])));
    }
    m_risultatiStampa = stampa;
    m_finestra = {};
    m_finestra.attesa = true;
    m_finestra.inizio = c.intestato ? c.testa : Intestazione{};
    m_finestra.modifiche = c.id >= 0;
    m_finestra.nuova = Etichettata(p.numero, m_ditta);
    m_finestra.scrivi = p.nuovaIntestazione;
    m_finestra.documento = p.documento;
    m_finestra.salva = p.salva;
    m_finestra.annulla = p.annulla;
    m_schedeLette = 0;
    const std::size_t messaggi = m_messaggi.size();
    CalcolaBobina(u, p.bobina);
    m_risultatiStampa = false;
    // Refused, and told why: nothing rated, nothing printed.
    if (m_schedeLette == 0 && c.rifiutabile && m_messaggi.size() > messaggi)
        return;
    if (m_schedeLette == 0) {
        Differente(QStringLiteral("nessun risultato dal calcolo"), QLatin1String(SCHEDE_BOBINE[p.bobina]));
        return;
    }
    if (!stampa)
        return;
    if (m_finestra.aperte == 0) {
        Differente(QStringLiteral("nessuna finestra di stampa"), QLatin1String(SCHEDE_BOBINE[p.bobina]));
        return;
    }
    const QString tabella = QLatin1String(TABELLE[p.bobina]);
    const Campi riga = Riga(c, m_finestra.usata);
    const Campi legame{{QStringLiteral("TIPO"), QString::number(TIPI[p.bobina])}};
    const bool annullata = Annullata();
    if (!annullata)
        switch (*m_finestra.scelta) {
        case Salvataggio::Proposto:
        case Salvataggio::Modifiche: m_effetto.aggiornate[{tabella, c.id}] = riga; break;
        case Salvataggio::NuovaRevisione:
            m_effetto.nuove[tabella] = {1, 1, riga};
            m_effetto.nuove[QStringLiteral("REVISIONI")] = {1, 2, {}};
            m_effetto.nuove[LEGAMI] = {0, 1, legame};
            break;
        case Salvataggio::NuovoCalcolo:
            m_effetto.nuove[tabella] = {1, 1, riga};
            m_effetto.nuove[LEGAMI] = {1, 1, legame};
            break;
        case Salvataggio::NuovoProgetto:
            m_effetto.nuove[tabella] = {1, 1, riga};
            m_effetto.nuove[PROGETTI] = {1, 1, {{QStringLiteral("CLIENTE"), m_finestra.usata.cliente}}};
            m_effetto.nuove[LEGAMI] = {1, 1, legame};
            break;
        }
    // A print whose output was cancelled stores nothing; the calculation
    // keeps the header its window was accepted with.
    if (annullata && m_finestra.scelta) {
        c.testa = m_finestra.usata;
        c.intestato = true;
    }
    // Only a screen that has shown nothing but typed cases keeps a print to compare with.
    const QString chiave = c.variante >= 0 && m_pulite[p.bobina]
                               ? QStringLiteral("%1 caso %2 (%3) documento %4")
                                     .arg(QLatin1String(SCHEDE_BOBINE[p.bobina]))
                                     .arg(c.variante)
                                     .arg(c.costruzione)
                                     .arg(p.documento)
                               : QString();
    ControllaDocumento(chiave, m_finestra.usata, !annullata);
    if (annullata)
        return;
    c.testa = m_finestra.usata;
    c.intestato = true;
    const int bobina = p.bobina;
    const int documento = p.documento;
    m_adotta = [this, bobina, tabella, documento, digitata](const Archivio& dopo) {
        const QList<qint64> nuove = Nuove(dopo, tabella);
        if (nuove.size() == 1) {
            m_bobine[bobina].id = nuove.front();
            if (digitata)
                m_invarianti->Digitato(TIPI[bobina], nuove.front());
        }
        // What "Stampa Tutti" must print of this calculation while its row stays as it is now.
        if (const auto t = dopo.find(tabella); t != dopo.end())
            if (const auto riga = t->second.find(m_bobine[bobina].id); riga != t->second.end())
                m_dirette[{TIPI[bobina], riga->first}] = {documento, Confrontabile(m_ultimoTesto), riga->second};
        // The calculation number printed is its own: its stored id and kind.
        const QSet<std::pair<qint64, int>> stampati = NumeriStampati(m_ultimoTesto);
        const qint64 id = m_bobine[bobina].id;
        const QSet<std::pair<qint64, int>> proprio{{id, TIPI[bobina]}};
        // LUMO's sheets number a calculation without its kind: not read here.
        if (m_ditta != DITTA_LUMO && id >= 0 && !m_ultimoTesto.isEmpty() && stampati != proprio)
            Differente(QStringLiteral("il documento porta il numero di un altro calcolo"),
                       QStringLiteral("%1 %2: stampati %3").arg(tabella).arg(id).arg(Numeri(stampati)));
    };
}

void PercorsoCammino::CaricaAlbero(CUtente& u, const Passo& p)
{
    QTreeWidget* albero = u.Frame().PannelloProgetto()->Albero();
    if (!albero->isVisible())
        return;
    std::vector<QTreeWidgetItem*> voci;
    for (QTreeWidgetItemIterator it(albero); *it; ++it)
        if ((*it)->data(0, CMyTreeCtrl::RUOLO_CODICE).toLongLong() > 0)
            voci.push_back(*it);
    if (voci.empty())
        return;
    QTreeWidgetItem* voce = voci[static_cast<std::size_t>(p.scelta) % voci.size()];
    const qint64 codice = voce->data(0, CMyTreeCtrl::RUOLO_CODICE).toLongLong();
    const qint64 id = codice / 10;
    const int tipo = static_cast<int>(codice % 10);
    const int bobina = static_cast<int>(std::find(std::begin(TIPI), std::end(TIPI), tipo) - std::begin(TIPI));
    albero->scrollToItem(voce);
    const QRect riga = albero->visualItemRect(voce);
    QTest::mouseClick(albero->viewport(), Qt::LeftButton, {}, riga.center());
    CUtente::PausaTraClic();
    QTest::mouseDClick(albero->viewport(), Qt::LeftButton, {}, riga.center());
    CUtente::Attendi();
    if (bobina >= BOBINE)
        return;
    const auto& righe = m_archivio[QLatin1String(TABELLE[bobina])];
    const auto memorizzata = righe.find(id);
    if (memorizzata == righe.end()) {
        Differente(QStringLiteral("l'albero elenca un calcolo che non c'è"), voce->text(0));
        return;
    }
    Calcolo& c = m_bobine[bobina];
    c = {};
    c.id = id;
    c.ingressi = memorizzata->second;
    const Intestazione testa{c.ingressi.take(QStringLiteral("CLIENTE")), c.ingressi.take(QStringLiteral("RIFERIMENTO")),
                             c.ingressi.take(QStringLiteral("POSIZIONE"))};
    c.testa = testa;
    c.intestato = true;
    if (bobina == MONO)
        c.ingressi.remove(QStringLiteral("IDLIQUIDO"));
    m_pulite[bobina] = false;
}

void PercorsoCammino::RispondiCarica(QDialog& d)
{
    auto* dati = qobject_cast<CLoadData*>(&d);
    CLoadCalcolo* elenco = dati ? dati->m_gridElenco : nullptr;
    const int scelta = m_passo ? m_passo->scelta : 0;
    if (!elenco || elenco->Righe() == 0) {
        d.reject();
        return;
    }
    ClicCellaGriglia(elenco, 1 + scelta % 13 % elenco->Righe(), 1);
    CLoadCalcolo* dettaglio = dati->m_gridDettaglio;
    if (dettaglio->Righe() == 0) {
        d.reject();
        return;
    }
    const int riga = 1 + scelta / 13 % dettaglio->Righe();
    if (!ClicCellaGriglia(dettaglio, riga, 1)) {
        Differente(QStringLiteral("riga del calcolo non cliccabile"), QString::number(riga));
        d.reject();
        return;
    }
    m_caricato = static_cast<qint64>(dettaglio->Parametri()->Numero(riga, 1));
    CUtente::Premi(&d, QStringLiteral("OK"));
}

void PercorsoCammino::CaricaApri(CUtente& u, const Passo& p)
{
    ASSERT_TRUE(u.Scheda(QLatin1String(SCHEDE_BOBINE[p.bobina])));
    m_caricato = -1;
    u.Tasto(Qt::Key_O, Qt::ControlModifier);
    CUtente::Attendi();
    const qint64 scelto = m_caricato;
    if (scelto < 0)
        return;
    const auto& righe = m_archivio[QLatin1String(TABELLE[p.bobina])];
    const auto memorizzata = righe.find(scelto);
    if (memorizzata == righe.end()) {
        Differente(QStringLiteral("l'elenco dei calcoli mostra un calcolo che non c'è"), QString::number(scelto));
        return;
    }
    Calcolo& c = m_bobine[p.bobina];
    c = {};
    c.id = scelto;
    c.ingressi = memorizzata->second;
    c.testa = {c.ingressi.take(QStringLiteral("CLIENTE")), c.ingressi.take(QStringLiteral("RIFERIMENTO")),
               c.ingressi.take(QStringLiteral("POSIZIONE"))};
    c.intestato = true;
    if (p.bobina == MONO)
        c.ingressi.remove(QStringLiteral("IDLIQUIDO"));
    m_pulite[p.bobina] = false;
}

void PercorsoCammino::Scheda(CUtente& u, const Passo& p)
{
    QTabBar* barra = u.Frame().TabView()->BarraTab();
    QStringList etichette;
    for (int i = 0; i < barra->count(); ++i)
        if (barra->isTabVisible(i) && barra->isTabEnabled(i))
            etichette << barra->tabText(i);
    if (!etichette.isEmpty())
        u.Scheda(etichette[p.scelta % etichette.size()]);
    // The optimisation comes to the front with the single-phase screen's coil as it is now.
    if (qobject_cast<CSelectCoilView*>(u.Schermata()))
        m_toccate << QStringLiteral("CSelectCoilView");
    // A steam-condensate system with no rows typed starts again from the
    // coil in front (a filled one asks first, and the answer marks it).
    if (auto* vapore = qobject_cast<CMultiCalcViewGen*>(u.Schermata()); vapore && !vapore->RigheScritte())
        m_toccate << QStringLiteral("CMultiCalcViewGen");
    DopoLaRisposta(u);
}

void PercorsoCammino::Listino(CUtente& u, const Passo& p)
{
    auto* listini = Vista<CListiniView>(u);
    // Printed again as it is, or a line added first.
    const bool ristampa = listini && p.ristampa;
    if (listini) {
        ASSERT_TRUE(VaiA(u, listini));
    } else {
        ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
        if (!u.Abilitato(ID_LISTINI))
            return;
        ASSERT_TRUE(u.Scorciatoia(ID_LISTINI));
        listini = qobject_cast<CListiniView*>(u.Schermata());
        ASSERT_NE(listini, nullptr);
    }
    UltimaStampa& ultima = m_ultime[LISTINO];
    if (!ristampa) {
        CoilNelListino(*listini, 1000 + 200 * (p.scelta % 3));
        ASSERT_TRUE(CUtente::Premi(listini, g_language.GetText(80230)));
        ultima = {};
    }
    Calcolo& c = m_altre[LISTINO];
    const bool giaStampata = ristampa && ultima.stampata && c.testa == ultima.testa;
    m_finestra = {};
    m_finestra.attesa = true;
    m_finestra.inizio = c.intestato ? c.testa : Intestazione{};
    m_finestra.nuova = Etichettata(p.numero, m_ditta);
    m_finestra.scrivi = p.nuovaIntestazione && !ristampa;
    m_finestra.annulla = p.annulla;
    ASSERT_TRUE(u.Barra(CListiniView::ID_STAMPA));
    CUtente::Attendi();
    if (m_finestra.aperte == 0) {
        Differente(QStringLiteral("nessuna finestra di stampa"), QStringLiteral("listino"));
        return;
    }
    const bool annullata = Annullata();
    ControllaDocumento({}, m_finestra.usata, !annullata);
    if (annullata && m_finestra.scelta) {
        c.testa = m_finestra.usata;
        c.intestato = true;
    }
    if (annullata)
        return;
    if (giaStampata && Confrontabile(m_ultimoTesto) != ultima.testo)
        Differente(QStringLiteral("la stessa stampa di nuovo dà un altro documento"),
                   QStringLiteral("listino\n") + QString::fromStdString(Differenze(ultima.testo, Confrontabile(m_ultimoTesto))));
    c.testa = m_finestra.usata;
    c.intestato = true;
    ultima.stampata = true;
    ultima.testa = c.testa;
    ultima.testo = Confrontabile(m_ultimoTesto);
    NumeriDeiPropriCalcoli();
}

void PercorsoCammino::Multicalcolo(CUtente& u, const Passo& p)
{
    auto* m = Vista<CMultiCalcView>(u);
    if (!m) {
        MonoPronto(u, p);
        ASSERT_TRUE(u.Menu(ID_CALCOLI_MULTIPLI));
        m = qobject_cast<CMultiCalcView*>(u.Schermata());
        ASSERT_NE(m, nullptr);
        for (int copia = 0; copia < 1 + p.scelta % 3; ++copia)
            ASSERT_TRUE(ClicCellaGriglia(m->GrigliaDati(), 2, colonne_dati::PULSANTE));
        CUtente::Scrivi(TrovaControllo<QLineEdit>(m, 1017), QStringLiteral("Cliente K%1").arg(p.numero, 3, 10, QLatin1Char('0')));
        m_multi = {};
        m_multi.aperta = true;
    } else {
        ASSERT_TRUE(VaiA(u, m));
        ControllaMulti(u);
        if (!m_differenze.empty())
            return;
    }
    const int righe = m->ParametriDati().NumeroRighe() - 1;
    ASSERT_GE(righe, 1);
    // One row's air flow, from the cases of the single-phase screen.
    const int riga = 2 + p.scelta % righe;
    ASSERT_TRUE(CUtente::ScriviCella(m->GrigliaDati(), riga, colonne_dati::PORTATA_ARIA,
                                     QLatin1String(CASI[MONO][p.variante].portata)));
    u.Tasto(Qt::Key_F3);
    CUtente::Attendi();
    m_multi.portate.clear();
    for (int r = 2; r <= m->ParametriDati().NumeroRighe(); ++r)
        m_multi.portate << m->ParametriDati().Numero(r, colonne_dati::PORTATA_ARIA);
    m_multi.risultati = m->ParametriRisultati().NumeroRighe() - 1;
    m_multi.rifiutate = RigheRifiutate(*m);
    if (m_multi.risultati != m_multi.portate.size())
        Differente(QStringLiteral("calcoli multipli: non ogni riga ha il suo risultato"),
                   QStringLiteral("%1 righe, %2 risultati").arg(m_multi.portate.size()).arg(m_multi.risultati));
    // A row is rated or says why not: never left blank.
    for (int r = 2; r <= m->ParametriRisultati().NumeroRighe(); ++r)
        if (m->ParametriRisultati().Testo(r, colonne_risultati::POTENZA).trimmed().isEmpty())
            Differente(QStringLiteral("calcoli multipli: una riga senza risultato né motivo"),
                       QStringLiteral("riga %1: %2").arg(r).arg(TestiRigaDati(*m, r)));
    m_multi.spuntate.clear();
    for (int r = 2; r <= m->ParametriRisultati().NumeroRighe(); ++r)
        if (m->ParametriRisultati().Testo(r, colonne_risultati::SPUNTA) == QLatin1String("1"))
            m_multi.spuntate << r;
}

void PercorsoCammino::StampaTutti(CUtente& u, const Passo& p)
{
    auto* m = Vista<CMultiCalcView>(u);
    if (!m || m_multi.risultati <= 0)
        return;
    ASSERT_TRUE(VaiA(u, m));
    // What the screen shows once it is in front: results the user agreed
    // to lose leave nothing to print.
    ControllaMulti(u);
    if (!m_differenze.empty() || m_multi.risultati <= 0)
        return;
    // The rows to print marked: the first `scelta % 3 + 1`, as far as there
    // are. A row the run refused shows its reason and takes no mark.
    const int risultati = m->ParametriRisultati().NumeroRighe() - 1;
    const int volute = std::min(risultati, 1 + p.scelta % 3);
    QList<int> attese;
    for (int r = 2; r <= risultati + 1; ++r) {
        const bool spuntata = m->ParametriRisultati().Testo(r, colonne_risultati::SPUNTA) == QLatin1String("1");
        if (spuntata != (r - 2 < volute)) {
            ASSERT_TRUE(CUtente::ClicCella(m->GrigliaRisultati(), r, colonne_risultati::SPUNTA));
        }
        if (r - 2 < volute && m->ParametriRisultati().Numero(r, colonne_risultati::POTENZA) > 0.0)
            attese << r;
    }
    m_multi.spuntate.clear();
    for (int r = 2; r <= m->ParametriRisultati().NumeroRighe(); ++r)
        if (m->ParametriRisultati().Testo(r, colonne_risultati::SPUNTA) == QLatin1String("1"))
            m_multi.spuntate << r;
    if (m_multi.spuntate != attese) {
        QStringList righe;
        for (int r : m_multi.spuntate)
            righe << QStringLiteral("riga %1: \"%2\"").arg(r).arg(m->ParametriRisultati().Testo(r, colonne_risultati::POTENZA));
        Differente(QStringLiteral("calcoli multipli: le spunte non sono quelle date"),
                   QStringLiteral("spuntate %1, attese %2; %3").arg(Elenco(m_multi.spuntate), Elenco(attese), righe.join(QStringLiteral(", "))));
    }
    if (m_multi.spuntate.isEmpty())
        return;
    const QString cliente = TrovaControllo<QLineEdit>(m, 1017)->text();
    Calcolo& c = m_altre[MULTI];
    m_finestra = {};
    m_finestra.attesa = false;
    m_finestra.nuova = {cliente, {}, {}};
    m_finestra.scrivi = false;
    m_finestra.annulla = p.annulla;
    ASSERT_TRUE(u.Barra(CMultiCalcView::ID_STAMPA_TUTTI));
    CUtente::Attendi();
    const bool annullata = Annullata();
    const Intestazione testa{cliente, {}, {}};
    ControllaDocumento({}, testa, !annullata);
    if (annullata)
        return;
    // Each calculation is stored once: a row printed before, or a copy of a
    // row printed with it, stores nothing new. A row is all it was typed with.
    // One whose stored calculation another screen wrote since may be stored
    // anew; it must be when that calculation now holds something else (its
    // number would name it), as far as the model knows which one it is.
    QSet<QString> nuove, incerte;
    QMap<QString, QString> portate; // the air flow of each row that may be stored
    for (int r : m_multi.spuntate) {
        QStringList testi;
        for (int colonna = 1; colonna <= m->ParametriDati().NumeroColonne(); ++colonna)
            testi << m->ParametriDati().Testo(r, colonna);
        const QString riga = testi.join(QLatin1Char('|')) + QLatin1Char('|') + cliente;
        const auto memorizzata = m_multi.memorizzate.value(riga);
        const bool stampata = m_multi.stampate.contains(riga);
        if (m_multi.forse.contains(riga))
            incerte.insert(riga);
        else if (!stampata || (memorizzata.size() == 1 && Riscritte(memorizzata, true)))
            nuove.insert(riga);
        else if (Riscritte(memorizzata))
            incerte.insert(riga);
        portate[riga] = Normale(m->ParametriDati().Testo(r, colonne_dati::PORTATA_ARIA));
    }
    // A batch printed again prints the rows it stored before. Each row stored
    // now is known by the calculations of its air flow among the print's new
    // ones (any of them when none has it); one that may have kept its
    // calculation may be either.
    m_adotta = [this, nuove, incerte, portate](const Archivio& dopo) {
        ControllaNumeri(dopo, m_multi.memorizzati);
        for (int b = 0; b < BOBINE; ++b) {
            if (TIPI[b] != m_multi.tipo)
                continue;
            const QString tabella = QLatin1String(TABELLE[b]);
            const QList<qint64> ids = Nuove(dopo, tabella);
            for (qint64 id : ids)
                m_multi.memorizzati.insert({id, TIPI[b]});
            for (const QString& riga : nuove + incerte) {
                std::map<std::pair<QString, qint64>, Campi> proprie, tutte;
                for (qint64 id : ids) {
                    const Campi& campi = dopo.at(tabella).at(id);
                    tutte[{tabella, id}] = campi;
                    if (Normale(campi.value(QStringLiteral("PORTATAARIA"))) == portate.value(riga))
                        proprie[{tabella, id}] = campi;
                }
                auto& memorizzata = m_multi.memorizzate[riga];
                if (!incerte.contains(riga))
                    memorizzata.clear();
                memorizzata.merge(proprie.empty() ? tutte : proprie);
            }
        }
    };
    m_multi.stampate.unite(nuove);
    m_multi.stampate.unite(incerte);
    m_multi.forse.subtract(incerte);
    if (nuove.isEmpty() && incerte.isEmpty())
        return;
    const int k = static_cast<int>(nuove.size()), kMax = k + static_cast<int>(incerte.size());
    const int bobina = static_cast<int>(std::find(std::begin(TIPI), std::end(TIPI), m_multi.tipo) - std::begin(TIPI));
    m_effetto.nuove[QLatin1String(TABELLE[std::min(bobina, BOBINE - 1)])] = {k, kMax, {{QStringLiteral("CLIENTE"), cliente}}};
    m_effetto.nuove[PROGETTI] = {0, 1, {{QStringLiteral("CLIENTE"), cliente}}};
    m_effetto.nuove[LEGAMI] = {k, kMax, {{QStringLiteral("TIPO"), QString::number(m_multi.tipo)}}};
    c.testa = testa;
    c.intestato = true;
}

bool PercorsoCammino::Riscritte(const std::map<std::pair<QString, qint64>, Campi>& proprie, bool oltreIlTimbro) const
{
    const auto senzaTimbro = [oltreIlTimbro](Campi c) {
        if (oltreIlTimbro)
            c.remove(QStringLiteral("TIMBRO"));
        return c;
    };
    return std::any_of(proprie.begin(), proprie.end(), [&](const auto& propria) {
        const auto tabella = m_archivio.find(propria.first.first);
        if (tabella == m_archivio.end())
            return true;
        const auto riga = tabella->second.find(propria.first.second);
        return riga == tabella->second.end() || senzaTimbro(riga->second) != senzaTimbro(propria.second);
    });
}

void PercorsoCammino::StampaTuttiBobina(CUtente& u, const Passo& p)
{
    Calcolo& c = m_bobine[p.bobina];
    auto* v = qobject_cast<CPluvinaView*>(VistaBobina(u, p.bobina));
    if (c.ingressi.isEmpty() || !v)
        return;
    ASSERT_TRUE(VaiA(u, v));
    // The user's work on the screen, not rated: "Stampa Tutti" prints the stored calculations and leaves it be.
    CUtente::Scrivi(v->m_numPortataAria, QLatin1String(CASI[p.bobina][p.variante].portata));
    c.ingressi = IngressiMostrati(p.bobina, u);
    c.rifiutabile = c.rifiutabile || c.variante < 0;
    c.variante = -1;
    if (!u.Abilitato(ID_STAMPA_TUTTI))
        return;
    m_formePrima = LeggiForme(u.Frame());
    m_toccate.clear();
    m_finestra = {};
    m_finestra.scrivi = false;
    m_finestra.documento = p.documento;
    m_finestra.salva = Salvataggio::Proposto;
    m_finestra.annulla = p.annulla;
    ASSERT_TRUE(u.Barra(ID_STAMPA_TUTTI));
    CUtente::Attendi();
    // The calculations of the project of the screen's own calculation, of every kind.
    QSet<qint64> progetti;
    std::set<std::pair<int, qint64>> delProgetto;
    const auto& legami = m_archivio[LEGAMI];
    for (const auto& [id, l] : legami)
        if (c.id >= 0 && l.value(QStringLiteral("TIPO")).toInt() == TIPI[p.bobina] && l.value(QStringLiteral("IDCALC")).toLongLong() == c.id)
            progetti.insert(l.value(QStringLiteral("IDPROGETTO")).toLongLong());
    for (const auto& [id, l] : legami)
        if (progetti.contains(l.value(QStringLiteral("IDPROGETTO")).toLongLong()))
            delProgetto.insert({l.value(QStringLiteral("TIPO")).toInt(), l.value(QStringLiteral("IDCALC")).toLongLong()});
    if (m_finestra.aperte == 0) {
        if (!delProgetto.empty())
            Differente(QStringLiteral("Stampa Tutti non stampa il progetto del calcolo della schermata"),
                       QStringLiteral("%1 calcolo %2").arg(QLatin1String(SCHEDE_BOBINE[p.bobina])).arg(c.id));
        return;
    }
    const bool annullata = Annullata();
    m_ultimoTesto = TestoUltimoPdf();
    if (annullata && !m_ultimoTesto.isEmpty())
        Differente(QStringLiteral("documento stampato da una stampa annullata"), QStringLiteral("Stampa Tutti"));
    if (annullata || delProgetto.empty())
        return;
    if (m_ultimoTesto.isEmpty()) {
        Differente(QStringLiteral("Stampa Tutti non stampa il progetto del calcolo della schermata"),
                   QStringLiteral("%1 calcolo %2").arg(QLatin1String(SCHEDE_BOBINE[p.bobina])).arg(c.id));
        return;
    }
    // Each of them, as its own direct print printed it, and no other: its number, however printed, and its header.
    const std::vector<CInvarianti::Numero> numeri = m_invarianti->NumeriStampati(m_ultimoTesto);
    const auto stampato = [&numeri](qint64 id, int tipo) {
        return std::any_of(numeri.begin(), numeri.end(), [&](const CInvarianti::Numero& n) { return n.id == id && (n.tipo == 0 || n.tipo == tipo); });
    };
    QStringList testiNumeri;
    for (const CInvarianti::Numero& n : numeri)
        testiNumeri << QStringLiteral("%1/%2").arg(n.id).arg(n.tipo);
    QSet<std::pair<qint64, int>> attesi;
    QSet<QString> righeStampate;
    for (const QString& riga : Confrontabile(m_ultimoTesto).split(QLatin1Char('\n')))
        righeStampate.insert(riga.simplified());
    for (const auto& [tipo, id] : delProgetto) {
        attesi.insert({id, tipo});
        const int bobina = static_cast<int>(std::find(std::begin(TIPI), std::end(TIPI), tipo) - std::begin(TIPI));
        const auto& righe = m_archivio[QLatin1String(TABELLE[std::min(bobina, BOBINE - 1)])];
        const auto riga = righe.find(id);
        if (riga == righe.end())
            continue;
        const QSet<QString> etichette = Etichette(riga->second.value(QStringLiteral("CLIENTE")) + QLatin1Char(' ')
                                                  + riga->second.value(QStringLiteral("RIFERIMENTO")));
        if (!Etichette(m_ultimoTesto).contains(etichette) || !stampato(id, tipo))
            Differente(QStringLiteral("Stampa Tutti non stampa un calcolo del progetto"),
                       QStringLiteral("%1/%2 (%3), stampati %4").arg(id).arg(tipo).arg(Campi2Testo(riga->second), testiNumeri.join(QLatin1Char(' '))));
        const auto diretta = m_dirette.find({tipo, id});
        if (diretta == m_dirette.end() || diretta->second.documento != p.documento || diretta->second.riga != riga->second)
            continue;
        QStringList mancanti;
        for (const QString& r : diretta->second.testo.split(QLatin1Char('\n')))
            if (!r.simplified().isEmpty() && !righeStampate.contains(r.simplified()))
                mancanti << r.simplified();
        if (!mancanti.isEmpty())
            Differente(QStringLiteral("Stampa Tutti non stampa un calcolo come la sua stampa diretta"),
                       QStringLiteral("%1/%2, righe della stampa diretta che mancano:\n      %3").arg(id).arg(tipo).arg(mancanti.mid(0, 6).join(QStringLiteral("\n      "))));
    }
    for (const CInvarianti::Numero& n : numeri)
        if (std::none_of(attesi.begin(), attesi.end(), [&n](const auto& a) { return a.first == n.id && (n.tipo == 0 || n.tipo == a.second); }))
            Differente(QStringLiteral("Stampa Tutti stampa un calcolo di un altro progetto"),
                       QStringLiteral("stampati %1, del progetto %2").arg(testiNumeri.join(QLatin1Char(' ')), Numeri(attesi)));
}

void PercorsoCammino::RigaDueNo(CUtente& u, const Passo& p)
{
    auto* m = Vista<CMultiCalcView>(u);
    if (!m || !m_multi.aperta || m_multi.risultati <= 0) {
        Multicalcolo(u, p);
        m = Vista<CMultiCalcView>(u);
        if (!m || !m_differenze.empty() || m_multi.risultati <= 0)
            return;
    }
    ASSERT_NO_FATAL_FAILURE(Digita(u, p.bobina, p.variante, p.costruzione));
    m_toccate << QLatin1String(VistaBobina(u, p.bobina)->metaObject()->className());
    m_risultatiStampa = false;
    CalcolaBobina(u, p.bobina);
    // The batch as it was before it comes to the front again.
    m_multiPrima = LeggiForma(*m);
    m_rigaDue = RigaDue::NonChiesta;
    ASSERT_TRUE(VaiA(u, m));
    if (m_rigaDue != RigaDue::No)
        return;
    // Rated again, every row rates as before, as the kind it was typed for.
    u.Tasto(Qt::Key_F3);
    CUtente::Attendi();
    const int risultati = m->ParametriRisultati().NumeroRighe() - 1;
    const QSet<int> rifiutate = RigheRifiutate(*m);
    QStringList nuove;
    for (const int r : rifiutate - m_multi.rifiutate)
        nuove << QString::number(r);
    nuove.sort();
    if (!nuove.isEmpty() || risultati != m_multi.risultati)
        Differente(QStringLiteral("calcoli multipli: dopo \"No\" il nuovo calcolo non dà le righe di prima"),
                   QStringLiteral("%1 risultati, erano %2; righe rifiutate ora e non prima %3 (la prima: %4)")
                       .arg(risultati)
                       .arg(m_multi.risultati)
                       .arg(nuove.join(QLatin1Char(' ')),
                            nuove.isEmpty() ? QString()
                                            : m->ParametriRisultati().Testo(nuove.front().toInt(), colonne_risultati::POTENZA)));
    m_multi.rifiutate = rifiutate;
    m_multi.risultati = risultati;
    m_multi.spuntate.clear();
    for (int r = 2; r <= m->ParametriRisultati().NumeroRighe(); ++r)
        if (m->ParametriRisultati().Testo(r, colonne_risultati::SPUNTA) == QLatin1String("1"))
            m_multi.spuntate << r;
}

QSet<int> PercorsoCammino::RigheRifiutate(CMultiCalcView& m)
{
    QSet<int> rifiutate;
    for (int r = 2; r <= m.ParametriRisultati().NumeroRighe(); ++r)
        if (m.ParametriRisultati().Numero(r, colonne_risultati::POTENZA) <= 0.0)
            rifiutate << r;
    return rifiutate;
}

void PercorsoCammino::MultiComePrima(const Forma& ora, const QString& quando)
{
    if (!m_multiPrima)
        return;
    if (const QString cambiate = DifferenzeForma(*m_multiPrima, ora); !cambiate.isEmpty())
        Differente(QStringLiteral("calcoli multipli: \"No\" a \"Sostituire la riga 2?\" e la schermata cambia %1").arg(quando), cambiate);
}

QString PercorsoCammino::Sulla(const QString& schermata, const Passo& p) const
{
    const Calcolo& mono = m_bobine[MONO];
    return mono.variante >= 0 && m_pulite[MONO]
               ? QStringLiteral("%1 sul caso Mono %2 (%3) documento %4").arg(schermata).arg(mono.variante).arg(mono.costruzione).arg(p.documento)
               : QString();
}

bool PercorsoCammino::Ristampa(CUtente& u, Altra altra)
{
    const auto stampa = [&](QWidget* vista, int comando) {
        if (!vista || !VaiA(u, vista) || !u.Barra(comando))
            return false;
        CUtente::Attendi();
        return true;
    };
    switch (altra) {
    case LISTINO: return stampa(Vista<CListiniView>(u), CListiniView::ID_STAMPA);
    case DRYCOOLER: return stampa(Vista<CDrycoolerView>(u), CDrycoolerView::ID_STAMPA_SELEZIONE);
    case RECUPERO: return stampa(Vista<CRecoveryView>(u), ID_STAMPA_TUTTI);
    case VAPORE: return stampa(Vista<CMultiCalcViewGen>(u), ID_STAMPA_TUTTI);
    case OTTIMIZZAZIONE: return stampa(Vista<CSelectCoilView>(u), CSelectCoilView::ID_STAMPA_SELEZIONATE);
    case ANALISI: return stampa(Vista<CAnalisiResaView>(u), CAnalisiResaView::ID_STAMPA_BARRA);
    case MULTI:
    case ALTRE: break;
    }
    return false;
}

void PercorsoCammino::EffettoDiUnaStampa(int altra)
{
    switch (altra) {
    case DRYCOOLER:
        // Each printed candidate is a single-phase calculation of the print's project; the offer is stored once.
        m_effetto.nuove[QStringLiteral("CALCOLI")] = {0, 10, {}};
        m_effetto.nuove[PROGETTI] = {0, 1, {}};
        m_effetto.nuove[LEGAMI] = {0, 10, {}};
        m_effetto.nuove[QStringLiteral("OFFERTE_TESTA")] = {0, 1, {}};
        m_effetto.nuove[QStringLiteral("OFFERTE_RIGHE_MONO")] = {0, 10, {}};
        break;
    case RECUPERO: m_effetto.nuove[PROGETTI_RECUPERO] = {0, 1, {}}; break;
    case VAPORE:
        for (const char* t : TABELLE)
            m_effetto.nuove[QLatin1String(t)] = {0, 4, {}};
        m_effetto.nuove[PROGETTI] = {0, 1, {}};
        m_effetto.nuove[LEGAMI] = {0, 4, {}};
        break;
    case OTTIMIZZAZIONE:
        m_effetto.nuove[QStringLiteral("CALCOLI")] = {0, 3, {}};
        m_effetto.nuove[PROGETTI] = {0, 1, {}};
        m_effetto.nuove[LEGAMI] = {0, 3, {}};
        break;
    default: break;
    }
}

void PercorsoCammino::AltraStampa(CUtente& u, const Passo& p, Altra altra)
{
    Calcolo& c = m_altre[altra];
    UltimaStampa& ultima = m_ultime[altra];
    // Printed again as it is: the window left as it opens, on what it proposes.
    const bool ristampa = p.ristampa && ultima.calcolata;
    m_finestra = {};
    m_finestra.attesa = true;
    m_finestra.inizio = c.intestato ? c.testa : Intestazione{};
    if (!c.intestato)
        m_finestra.modifiche = false;
    m_finestra.nuova = Etichettata(p.numero, m_ditta);
    m_finestra.scrivi = p.nuovaIntestazione && !ristampa;
    m_finestra.documento = p.documento;
    m_finestra.salva = ristampa ? Salvataggio::Proposto : Salvataggio::NuovoProgetto;
    m_finestra.annulla = p.annulla;
    m_finestra.ristampa = ristampa;
    // A print of what was printed before under the same header stores nothing
    // new, with the same numbers, while its stored rows stay as it left them.
    const bool giaStampata = ristampa && ultima.stampata && c.testa == ultima.testa && !Riscritte(ultima.proprie);
    QString chiave;
    // A print stores what a first print does, unless it is the same print again;
    // one whose earlier print was cancelled stored nothing then.
    EffettoDiUnaStampa(altra);
    if (ristampa) {
        if (!Ristampa(u, altra))
            return;
    } else {
        switch (altra) {
        case DRYCOOLER:
            ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
            ASSERT_NO_FATAL_FAILURE(DrycoolerStampato(u));
            chiave = QStringLiteral("dry cooler documento %1").arg(p.documento);
            break;
        case RECUPERO:
            ASSERT_NO_FATAL_FAILURE(RecuperoStampato(u));
            chiave = QStringLiteral("recupero");
            break;
        case VAPORE:
            ASSERT_TRUE(u.Scheda(QStringLiteral("Mono")));
            ASSERT_NO_FATAL_FAILURE(SistemaVaporeStampato(u));
            // A new system takes the construction of the coil on the single-phase screen.
            chiave = Sulla(QStringLiteral("vapore"), p);
            break;
        case OTTIMIZZAZIONE: {
            // The optimisation's window (2-3 m/s, 900-1800 mm) has candidates for the first case in every edition.
            ASSERT_NO_FATAL_FAILURE(Digita(u, MONO, 0, 0));
            m_risultatiStampa = false;
            CalcolaBobina(u, MONO);
            CSelectCoilView* o = OttimizzazioneCalcolata(u);
            ASSERT_NE(o, nullptr);
            ASSERT_GE(o->Griglia()->NumeroRighe(), 2) << "candidates listed";
            auto* griglia = TrovaControllo<CSelectCoilGridWnd>(o, 1159);
            // The second candidate, unless there is none shown: a coil over 110 % of the
            // cheapest is hidden (a copper fin often puts every other one there).
            const int riga = o->Griglia()->NumeroRighe() < 3 || griglia->isRowHidden(2) ? 2 : 3;
            if (o->Griglia()->Numero(riga, CSelectCoilView::C_STAMPA) == 0.0) {
                ASSERT_TRUE(CUtente::ClicCella(griglia, riga, CSelectCoilView::C_STAMPA));
            }
            ASSERT_TRUE(u.Barra(CSelectCoilView::ID_STAMPA_SELEZIONATE));
            CUtente::Attendi();
            chiave = Sulla(QStringLiteral("ottimizzazione"), p);
            break;
        }
        case ANALISI: {
            // The analysis sweeps a coil rated by its rows and circuits.
            ASSERT_NO_FATAL_FAILURE(Digita(u, MONO, p.variante, p.costruzione, true));
            m_risultatiStampa = false;
            CalcolaBobina(u, MONO);
            CAnalisiResaView* a = AnalisiResaCalcolata(u);
            ASSERT_NE(a, nullptr);
            ASSERT_TRUE(u.Barra(CAnalisiResaView::ID_STAMPA_BARRA));
            CUtente::Attendi();
            chiave = Sulla(QStringLiteral("analisi"), p);
            break;
        }
        default: return;
        }
        ultima = {};
        ultima.calcolata = true;
    }
    if (m_finestra.aperte == 0) {
        Differente(QStringLiteral("nessuna finestra di stampa"), QString::number(altra));
        return;
    }
    const bool annullata = Annullata();
    if (annullata)
        m_effetto = {};
    ControllaDocumento(chiave, m_finestra.usata, !annullata);
    if (annullata && m_finestra.scelta) {
        c.testa = m_finestra.usata;
        c.intestato = true;
    }
    if (annullata)
        return;
    if (giaStampata) {
        m_effetto = {};
        if (const QString testo = Confrontabile(m_ultimoTesto); ultima.documento == p.documento && testo != ultima.testo)
            Differente(QStringLiteral("la stessa stampa di nuovo dà un altro documento"),
                       QString::number(altra) + QLatin1Char('\n') + QString::fromStdString(Differenze(ultima.testo, testo)));
        if (NumeriStampati(m_ultimoTesto) != ultima.numeri)
            Differente(QStringLiteral("la stessa stampa di nuovo porta altri numeri"),
                       QStringLiteral("%1: stampati %2, prima %3").arg(altra).arg(Numeri(NumeriStampati(m_ultimoTesto)), Numeri(ultima.numeri)));
    }
    // The rows a print adds carry what its window said; the steam-condensate
    // rows are stored with the screen's own customer before the window opens.
    if (altra != VAPORE)
        for (auto& [tabella, nuove] : m_effetto.nuove)
            if (tabella != LEGAMI && tabella != QStringLiteral("OFFERTE_TESTA") && tabella != PROGETTI_RECUPERO)
                nuove.campi[QStringLiteral("CLIENTE")] = m_finestra.usata.cliente;
    c.testa = m_finestra.usata;
    c.intestato = true;
    ultima.stampata = true;
    ultima.testa = c.testa;
    ultima.documento = p.documento;
    ultima.testo = Confrontabile(m_ultimoTesto);
    ultima.numeri = NumeriStampati(m_ultimoTesto);
    // A row the screen printed before prints under the number it was stored
    // with then.
    m_adotta = [this, altra](const Archivio& dopo) {
        QSet<std::pair<qint64, int>>& propri = m_numeriAltre[altra];
        for (int b = 0; b < BOBINE; ++b)
            for (qint64 id : Nuove(dopo, QLatin1String(TABELLE[b])))
                propri.insert({id, TIPI[b]});
        ControllaNumeri(dopo, propri);
        UltimaStampa& ultima = m_ultime[altra];
        ultima.proprie.clear();
        for (const auto& [id, tipo] : propri) {
            const QString tabella = QLatin1String(TABELLE[std::find(std::begin(TIPI), std::end(TIPI), tipo) - std::begin(TIPI)]);
            if (const auto t = dopo.find(tabella); t != dopo.end())
                if (const auto riga = t->second.find(id); riga != t->second.end())
                    ultima.proprie[{tabella, id}] = riga->second;
        }
    };
}

void PercorsoCammino::NumeriDeiPropriCalcoli(const QSet<std::pair<qint64, int>>& giaPropri)
{
    m_adotta = [this, giaPropri](const Archivio& dopo) { ControllaNumeri(dopo, giaPropri); };
}

void PercorsoCammino::ControllaNumeri(const Archivio& dopo, const QSet<std::pair<qint64, int>>& giaPropri)
{
    // A screen that stores no coil calculation prints none's number but those it stored itself.
    QSet<std::pair<qint64, int>> propri = giaPropri;
    for (int b = 0; b < BOBINE; ++b)
        for (qint64 id : Nuove(dopo, QLatin1String(TABELLE[b])))
            propri.insert({id, TIPI[b]});
    const QSet<std::pair<qint64, int>> altri = NumeriStampati(m_ultimoTesto) - propri;
    if (!altri.isEmpty() && m_ditta != DITTA_LUMO)
        Differente(QStringLiteral("il documento porta il numero di un altro calcolo"),
                   QStringLiteral("stampati %1, propri %2").arg(Numeri(altri), Numeri(propri)));
}

// ------------------------------------------------------------------ the walk

void PercorsoCammino::Esegui(CUtente& u, const Passo& p)
{
    // The screens each step acts on, by their classes; the others must not change.
    static const char* const VISTE[BOBINE] = {"CMonoView", "CCondView", "CEvapView"};
    const QString multi = QStringLiteral("CMultiCalcView");
    const QString bobina = QLatin1String(VISTE[p.bobina]);
    switch (p.azione) {
    case Azione::Calcola:
    case Azione::Stampa:
    case Azione::CaricaApri: m_toccate << bobina; break;
    case Azione::CaricaAlbero:
        for (const char* v : VISTE)
            m_toccate << QLatin1String(v);
        break;
    case Azione::Scheda: m_toccate << multi; break;
    case Azione::Listino: m_toccate << QStringLiteral("CListiniView"); break;
    case Azione::Multicalcolo:
    case Azione::RigaDueNo: m_toccate << multi << QStringLiteral("CMonoView"); break;
    case Azione::StampaTutti: m_toccate << multi; break;
    case Azione::Drycooler: m_toccate << QStringLiteral("CDrycoolerView"); break;
    case Azione::Recupero: m_toccate << QStringLiteral("CRecoveryView"); break;
    case Azione::SistemaVapore: m_toccate << QStringLiteral("CMultiCalcViewGen"); break;
    case Azione::Ottimizzazione: m_toccate << QStringLiteral("CSelectCoilView") << QStringLiteral("CMonoView"); break;
    case Azione::Analisi: m_toccate << QStringLiteral("CAnalisiResaView") << QStringLiteral("CMonoView"); break;
    case Azione::StampaTuttiBobina:
    case Azione::Riavvio: break;
    }
    switch (p.azione) {
    case Azione::Calcola: Calcola(u, p, false); break;
    case Azione::Stampa: Calcola(u, p, true); break;
    case Azione::CaricaAlbero: CaricaAlbero(u, p); break;
    case Azione::CaricaApri: CaricaApri(u, p); break;
    case Azione::Scheda: Scheda(u, p); break;
    case Azione::Listino: Listino(u, p); break;
    case Azione::Multicalcolo: Multicalcolo(u, p); break;
    case Azione::StampaTutti: StampaTutti(u, p); break;
    case Azione::Drycooler: AltraStampa(u, p, DRYCOOLER); break;
    case Azione::Recupero: AltraStampa(u, p, RECUPERO); break;
    case Azione::SistemaVapore: AltraStampa(u, p, VAPORE); break;
    case Azione::Ottimizzazione: AltraStampa(u, p, OTTIMIZZAZIONE); break;
    case Azione::Analisi: AltraStampa(u, p, ANALISI); break;
    case Azione::StampaTuttiBobina: StampaTuttiBobina(u, p); break;
    case Azione::RigaDueNo: RigaDueNo(u, p); break;
    case Azione::Riavvio: break;
    }
}

void PercorsoCammino::Controlla(CUtente& u)
{
    const Archivio dopo = LeggiArchivio();
    ControllaArchivio(m_effetto, dopo);
    if (m_adotta)
        m_adotta(dopo);
    m_adotta = nullptr;
    m_archivio = dopo;
    // Each coil screen shows its own calculation.
    for (int b = 0; b < BOBINE; ++b) {
        const Calcolo& c = m_bobine[b];
        if (c.ingressi.isEmpty() || !VistaBobina(u, b))
            continue;
        const Campi mostrati = IngressiMostrati(b, u);
        for (auto it = c.ingressi.begin(); it != c.ingressi.end(); ++it)
            if (mostrati.contains(it.key()) && Normale(mostrati[it.key()]) != Normale(it.value())) {
                Differente(QStringLiteral("la schermata %1 mostra un altro calcolo").arg(QLatin1String(SCHEDE_BOBINE[b])),
                           QStringLiteral("mostra %1\n      il suo calcolo ha %2").arg(Campi2Testo(mostrati), Campi2Testo(c.ingressi)));
                // Told once: from here on the model takes what the screen shows.
                m_bobine[b].ingressi = mostrati;
                m_bobine[b].variante = -1;
                break;
            }
    }
    ControllaMulti(u);
    ControllaForme(u);
    ControllaInvarianti();
}

void PercorsoCammino::ControllaInvarianti()
{
    // A store that breaks a rule goes on breaking it: told at the step that broke it.
    const QStringList cambiate = m_archivi->Rileggi();
    for (const Differenza& d : m_invarianti->Archivi(*m_archivi, cambiate))
        if (const QString detta = d.tipo + QLatin1Char('\n') + d.dettaglio; !m_invariantiDetti.contains(detta)) {
            m_invariantiDetti.insert(detta);
            Differente(d.tipo, d.dettaglio);
        }
    if (!m_ultimoTesto.isEmpty())
        for (const Differenza& d : m_invarianti->Documenti(*m_archivi, m_documenti, m_passo && m_passo->azione == Azione::Recupero))
            Differente(d.tipo, d.dettaglio);
}

void PercorsoCammino::ControllaForme(CUtente& u)
{
    const std::map<QString, Forma> dopo = LeggiForme(u.Frame());
    for (const auto& [classe, prima] : m_formePrima) {
        const auto ora = dopo.find(classe);
        if (m_toccate.contains(classe) || ora == dopo.end())
            continue;
        if (const QString cambiate = DifferenzeForma(prima, ora->second); !cambiate.isEmpty())
            Differente(QStringLiteral("la schermata %1 cambia in un passo che non la tocca").arg(classe), cambiate);
    }
}

void PercorsoCammino::ControllaMulti(CUtente& u)
{
    // The multi-calculation keeps its rows and results unless the user said yes to losing them.
    auto* m = Vista<CMultiCalcView>(u);
    if (!m || !m_multi.aperta)
        return;
    QList<double> portate;
    for (int r = 2; r <= m->ParametriDati().NumeroRighe(); ++r)
        portate << m->ParametriDati().Numero(r, colonne_dati::PORTATA_ARIA);
    const int risultati = m->ParametriRisultati().NumeroRighe() - 1;
    // "Sostituire la riga 2?" answered yes.
    const bool chiesto = m_rigaDue == RigaDue::Si;
    // Row 2 follows the coil screen last in front; with no results, nothing
    // typed or rated is lost by it.
    const bool soloRigaDue = m_multi.risultati == 0 && !portate.isEmpty() && portate.size() == m_multi.portate.size()
                             && portate.mid(1) == m_multi.portate.mid(1);
    if (portate != m_multi.portate && !chiesto && !soloRigaDue)
        Differente(QStringLiteral("calcoli multipli: righe cambiate da un'altra schermata"),
                   QStringLiteral("portate %1, erano %2").arg(Elenco(portate), Elenco(m_multi.portate)));
    if (risultati != m_multi.risultati && !chiesto)
        Differente(QStringLiteral("calcoli multipli: risultati persi senza chiedere"),
                   QStringLiteral("%1 risultati, erano %2").arg(risultati).arg(m_multi.risultati));
    m_multi.portate = portate;
    m_multi.risultati = risultati;
    m_multi.rifiutate = RigheRifiutate(*m);
    // Agreed to, or with nothing to lose, row 2 may bring a coil of another
    // kind, and the batch with it.
    if ((chiesto || soloRigaDue) && m->StatoRiga().marca != m_multi.tipo) {
        m_multi.tipo = m->StatoRiga().marca;
        m_multi.stampate.clear();
        m_multi.forse.clear();
        m_multi.memorizzate.clear();
    } else if (chiesto) {
        m_multi.forse.unite(m_multi.stampate);
        m_multi.stampate.clear();
    }
}

PercorsoCammino::Esito PercorsoCammino::Cammina(int ditta, const std::vector<Passo>& passi)
{
    CartellaNuova();
    // A salesman's installation: prices on, with a multiplier.
    for (const char* cartella : {"JOV", "FENDRIX"}) {
        QFile ini(QDir(Lavoro()).filePath(QStringLiteral("../config/%1/Pluvina.ini").arg(QLatin1String(cartella))));
        if (ini.open(QIODevice::Append))
            ini.write("[Options]\nPrezzi=1\n[JOV]\nPrezzi=1\nMolt=170\n[FENDRIX]\nPrezzi=1\nMolt=170\n");
    }
    m_ditta = ditta;
    for (Calcolo& c : m_bobine)
        c = {};
    for (Calcolo& c : m_altre)
        c = {};
    for (bool& p : m_pulite)
        p = true;
    m_stampati.clear();
    m_multi = {};
    m_numeriAltre.clear();
    m_dirette.clear();
    for (UltimaStampa& u : m_ultime)
        u = {};
    m_archivio = LeggiArchivio();
    // Every database of the installation, the user's folders too.
    m_archivi = std::make_unique<CArchivi>(QDir(Lavoro()).absoluteFilePath(QStringLiteral("..")));
    m_archivi->Rileggi();
    m_invarianti = std::make_unique<CInvarianti>();
    m_invariantiDetti.clear();
    Risposte();
    const CSostituisciMessaggi risposte([this](const MessaggioMostrato& m) { return RispondiMessaggio(m); });
    Esito esito;
    ::testing::TestPartResultArray errori;
    {
        ::testing::ScopedFakeTestPartResultReporter intercetta(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                                                               &errori);
        int letti = 0;
        const auto nuoviErrori = [&] {
            for (; letti < errori.size(); ++letti) {
                static const QRegularExpression cifre(QStringLiteral("\\d+"));
                const QString testo = QString::fromStdString(errori.GetTestPartResult(letti).message());
                Differente(QStringLiteral("passo non riuscito: ") + testo.simplified().replace(cifre, QStringLiteral("#")).left(120),
                           QStringLiteral("%1:%2").arg(QString::fromUtf8(errori.GetTestPartResult(letti).file_name()))
                               .arg(errori.GetTestPartResult(letti).line_number()));
            }
        };
        std::size_t i = 0;
        while (i < passi.size() && !esito.Fallito()) {
            m_passo = nullptr;
            m_differenze.clear();
            m_rispostaMessaggi = IDYES;
            Avvia(ditta, [&](CUtente& u) {
                m_utente = &u;
                for (; i < passi.size(); ++i) {
                    const Passo& p = passi[i];
                    m_passo = &p;
                    m_differenze.clear();
                    m_effetto = {};
                    m_messaggi.clear();
                    m_rispostaMessaggi = IDYES;
                    m_finestra = {};
                    m_ultimoTesto.clear();
                    m_documenti.clear();
                    m_rigaDue = RigaDue::NonChiesta;
                    m_toccate.clear();
                    m_formePrima = LeggiForme(u.Frame());
                    if (const auto multi = m_formePrima.find(QStringLiteral("CMultiCalcView")); multi != m_formePrima.end())
                        m_multiPrima = multi->second;
                    else
                        m_multiPrima.reset();
                    m_inizioPasso = QDateTime::currentDateTime().addMSecs(-1);
                    if (p.azione == Azione::Riavvio) {
                        // The program closes without keeping unsaved lists.
                        m_rispostaMessaggi = IDNO;
                        ++i;
                        return;
                    }
                    Esegui(u, p);
                    Controlla(u);
                    nuoviErrori();
                    if (!m_differenze.empty()) {
                        esito.passo = static_cast<int>(i);
                        esito.differenze = m_differenze;
                        for (const MessaggioMostrato& m : m_messaggi)
                            esito.messaggi << m.testo.simplified();
                        return;
                    }
                }
                m_rispostaMessaggi = IDNO;
            });
            m_utente = nullptr;
            if (esito.Fallito())
                break;
            // The exit and the start after it.
            nuoviErrori();
            const Archivio dopo = LeggiArchivio();
            ControllaArchivio({}, dopo);
            m_archivio = dopo;
            m_ultimoTesto.clear();
            ControllaInvarianti();
            if (!m_differenze.empty()) {
                esito.passo = static_cast<int>(i) - 1;
                esito.differenze = m_differenze;
                break;
            }
            for (Calcolo& c : m_bobine)
                c = {};
            for (Calcolo& c : m_altre)
                c = {};
            for (bool& p : m_pulite)
                p = true;
            m_multi = {};
            for (UltimaStampa& u : m_ultime)
                u = {};
        }
    }
    m_passo = nullptr;
    return esito;
}

void PercorsoCammino::CamminaESegnala(int ditta, quint32 seme, int numeroPassi)
{
    const std::vector<Passo> passi = GeneraCammino(seme, ditta, numeroPassi);
    const Esito esito = Cammina(ditta, passi);
    if (!esito.Fallito())
        return;
    const QString tipo = esito.differenze.front().tipo;
    // The steps after the one that failed play no part.
    std::vector<Passo> fino(passi.begin(), passi.begin() + esito.passo + 1);
    std::vector<cammino::Differenza> ultime = esito.differenze;
    QStringList messaggi = esito.messaggi;
    const QDateTime fine = QDateTime::currentDateTime().addSecs(qEnvironmentVariableIntValue("PLUVINA_CAMMINO_RIDUZIONE_S") > 0
                                                                    ? qEnvironmentVariableIntValue("PLUVINA_CAMMINO_RIDUZIONE_S")
                                                                    : 600);
    const std::vector<Passo> ridotti = Riduci(
        fino,
        [&](const std::vector<Passo>& prova) {
            const Esito e = Cammina(ditta, prova);
            if (!e.Fallito() || e.differenze.front().tipo != tipo)
                return false;
            ultime = e.differenze;
            messaggi = e.messaggi;
            return true;
        },
        [&] { return QDateTime::currentDateTime() > fine; });
    QString rapporto = QStringLiteral("seed %1, edition %2: %3 steps, shrunk to %4\n").arg(seme).arg(ditta).arg(fino.size()).arg(ridotti.size());
    for (const Passo& p : ridotti)
        rapporto += QStringLiteral("  ") + p.Descrizione(ditta) + QLatin1Char('\n');
    rapporto += QStringLiteral("differs:\n");
    for (const cammino::Differenza& d : ultime)
        rapporto += QStringLiteral("  %1\n      %2\n").arg(d.tipo, d.dettaglio);
    if (!messaggi.isEmpty())
        rapporto += QStringLiteral("messages of the last step: ") + messaggi.join(QStringLiteral(" | ")) + QLatin1Char('\n');
    ADD_FAILURE() << rapporto.toStdString();
}
