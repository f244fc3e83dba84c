#include "CLibroExcel.h"

#include "CPluvinaApp.h"
#include "TestiControlli.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QXmlStreamReader>
#include <minizip/unzip.h>
#include <xlsxwriter.h>

#include <memory>

namespace {

constexpr long TESTO_FILE_MANCANTE = 189150; // %1 file, %2 folder

constexpr qint64 PARTE_MASSIMA = 256LL * 1024 * 1024; // bytes of one part of the workbook

// One part of the zip container, or nothing.
bool Parte(unzFile zip, const char* nome, QByteArray& contenuto)
{
    if (unzLocateFile(zip, nome, 0) != UNZ_OK)
        return false;
    unz_file_info info{};
    if (unzGetCurrentFileInfo(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK
        || static_cast<qint64>(info.uncompressed_size) > PARTE_MASSIMA || unzOpenCurrentFile(zip) != UNZ_OK)
        return false;
    contenuto.resize(static_cast<qsizetype>(info.uncompressed_size));
    const int letti = unzReadCurrentFile(zip, contenuto.data(), static_cast<unsigned>(contenuto.size()));
    unzCloseCurrentFile(zip);
    return letti == contenuto.size();
}

QStringList TestiCondivisi(const QByteArray& xml)
{
    QStringList testi;
    QXmlStreamReader r(xml);
    QString corrente;
    bool dentro = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("si")) {
            corrente.clear();
            dentro = true;
        } else if (r.isStartElement() && r.name() == QLatin1String("t") && dentro) {
            corrente += r.readElementText();
        } else if (r.isEndElement() && r.name() == QLatin1String("si")) {
            testi << corrente;
            dentro = false;
        }
    }
    return testi;
}

// The number format of each cell style (index of cellXfs) of a styles part;
// the built-in formats a writer uses by number are named as written.
QStringList FormatiStili(const QByteArray& xml)
{
    std::map<int, QString> formati{{1, QStringLiteral("0")}, {2, QStringLiteral("0.00")},
                                   {3, QStringLiteral("#,##0")}, {4, QStringLiteral("#,##0.00")}};
    QStringList stili;
    QXmlStreamReader r(xml);
    bool celle = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("numFmt")) {
            formati[r.attributes().value(QLatin1String("numFmtId")).toInt()] =
                r.attributes().value(QLatin1String("formatCode")).toString();
        } else if (r.isStartElement() && r.name() == QLatin1String("cellXfs")) {
            celle = true;
        } else if (r.isEndElement() && r.name() == QLatin1String("cellXfs")) {
            celle = false;
        } else if (celle && r.isStartElement() && r.name() == QLatin1String("xf")) {
            const auto f = formati.find(r.attributes().value(QLatin1String("numFmtId")).toInt());
            stili << (f == formati.end() ? QString() : f->second);
        }
    }
    return stili;
}

} // namespace

QString FileMancante(const QString& percorso)
{
    const QFileInfo file(percorso);
    return g_language.GetText(TESTO_FILE_MANCANTE)
        .arg(file.fileName(), QDir::toNativeSeparators(file.absolutePath()));
}

bool CLibroExcel::Posizione(const QString& cella, int& riga, int& colonna)
{
    int i = 0;
    colonna = 0;
    while (i < cella.size() && cella[i].isLetter() && cella[i].toUpper() >= u'A' && cella[i].toUpper() <= u'Z') {
        colonna = colonna * 26 + (cella[i].toUpper().unicode() - u'A' + 1);
        ++i;
    }
    bool ok = false;
    riga = cella.mid(i).toInt(&ok);
    --colonna;
    return i > 0 && ok && riga >= 1 && colonna >= 0 && colonna < 16384;
}

bool CLibroExcel::Leggi(const QString& percorso, QString& errore)
{
    const QString nome = QFileInfo(percorso).fileName();
    if (!QFileInfo::exists(percorso)) {
        errore = FileMancante(percorso);
        return false;
    }
    std::unique_ptr<void, int (*)(unzFile)> zip(unzOpen(QFile::encodeName(percorso).constData()), unzClose);
    if (!zip) {
        errore = TestoControllo(248300, "%1: not an .xlsx workbook").arg(nome);
        return false;
    }
    QByteArray foglio, condivisi;
    if (!Parte(zip.get(), "xl/worksheets/sheet1.xml", foglio)) {
        errore = TestoControllo(248310, "%1: no first worksheet").arg(nome);
        return false;
    }
    const QStringList testi = Parte(zip.get(), "xl/sharedStrings.xml", condivisi) ? TestiCondivisi(condivisi) : QStringList();
    QByteArray stili;
    const QStringList formati = Parte(zip.get(), "xl/styles.xml", stili) ? FormatiStili(stili) : QStringList();

    std::map<std::pair<int, int>, QVariant> celle;
    std::map<std::pair<int, int>, QString> formatiCelle;
    QXmlStreamReader r(foglio);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement() || r.name() != QLatin1String("c"))
            continue;
        const QString riferimento = r.attributes().value(QLatin1String("r")).toString();
        const QString tipo = r.attributes().value(QLatin1String("t")).toString();
        const int stile = r.attributes().value(QLatin1String("s")).toInt();
        int riga = 0, colonna = 0;
        if (!Posizione(riferimento, riga, colonna)) {
            errore = TestoControllo(248320, "%1: bad cell \"%2\"").arg(nome, riferimento);
            return false;
        }
        QString valore;
        bool haValore = false;
        while (!r.atEnd() && !(r.isEndElement() && r.name() == QLatin1String("c"))) {
            r.readNext();
            if (r.isStartElement() && (r.name() == QLatin1String("v") || r.name() == QLatin1String("t"))) {
                valore += r.readElementText();
                haValore = true;
            }
        }
        if (!haValore)
            continue;
        if (tipo == QLatin1String("s")) {
            bool ok = false;
            const int indice = valore.toInt(&ok);
            if (!ok || indice < 0 || indice >= testi.size()) {
                errore = TestoControllo(248330, "%1: bad shared text in %2").arg(nome, riferimento);
                return false;
            }
            celle[{riga, colonna}] = testi[indice];
        } else if (tipo == QLatin1String("str") || tipo == QLatin1String("inlineStr") || tipo == QLatin1String("e")) {
            celle[{riga, colonna}] = valore;
        } else {
            bool ok = false;
            const double numero = valore.toDouble(&ok);
            if (!ok) {
                errore = TestoControllo(248340, "%1: bad number in %2").arg(nome, riferimento);
                return false;
            }
            celle[{riga, colonna}] = numero;
            if (stile > 0 && stile < formati.size() && !formati[stile].isEmpty())
                formatiCelle[{riga, colonna}] = formati[stile];
        }
    }
    if (r.hasError()) {
        errore = QStringLiteral("%1: %2").arg(nome, r.errorString());
        return false;
    }
    m_celle = std::move(celle);
    m_formati = std::move(formatiCelle);
    return true;
}

bool CLibroExcel::Scrivi(const QString& percorso, QString& errore) const
{
    const QByteArray file = QFile::encodeName(percorso);
    lxw_workbook* libro = workbook_new(file.constData());
    if (!libro) {
        errore = TestoControllo(248350, "%1: cannot be created").arg(percorso);
        return false;
    }
    lxw_worksheet* foglio = workbook_add_worksheet(libro, nullptr);
    // One format object per number format; the workbook owns them.
    std::map<QString, lxw_format*> formati;
    for (const auto& [posizione, formato] : m_formati) {
        if (formati.count(formato) == 0) {
            lxw_format* f = workbook_add_format(libro);
            format_set_num_format(f, formato.toUtf8().constData());
            formati[formato] = f;
        }
    }
    for (const auto& [posizione, valore] : m_celle) {
        const auto riga = static_cast<lxw_row_t>(posizione.first - 1);
        const auto colonna = static_cast<lxw_col_t>(posizione.second);
        const auto formato = m_formati.find(posizione);
        if (valore.typeId() == QMetaType::Double)
            worksheet_write_number(foglio, riga, colonna, valore.toDouble(),
                                   formato == m_formati.end() ? nullptr : formati[formato->second]);
        else
            worksheet_write_string(foglio, riga, colonna, valore.toString().toUtf8().constData(), nullptr);
    }
    const lxw_error esito = workbook_close(libro);
    if (esito != LXW_NO_ERROR) {
        errore = QStringLiteral("%1: %2").arg(percorso, QString::fromUtf8(lxw_strerror(esito)));
        return false;
    }
    return true;
}

QVariant CLibroExcel::Valore(const QString& cella) const
{
    int riga = 0, colonna = 0;
    if (!Posizione(cella, riga, colonna))
        return {};
    const auto it = m_celle.find({riga, colonna});
    return it == m_celle.end() ? QVariant() : it->second;
}

double CLibroExcel::Numero(const QString& cella) const
{
    const QVariant v = Valore(cella);
    return v.typeId() == QMetaType::Double ? v.toDouble() : 0.0;
}

void CLibroExcel::SetNumero(const QString& cella, double valore)
{
    SetNumero(cella, valore, {});
}

void CLibroExcel::SetNumero(const QString& cella, double valore, const QString& formato)
{
    int riga = 0, colonna = 0;
    if (!Posizione(cella, riga, colonna))
        return;
    m_celle[{riga, colonna}] = valore;
    if (formato.isEmpty())
        m_formati.erase({riga, colonna});
    else
        m_formati[{riga, colonna}] = formato;
}

QString CLibroExcel::Formato(const QString& cella) const
{
    int riga = 0, colonna = 0;
    if (!Posizione(cella, riga, colonna))
        return {};
    const auto it = m_formati.find({riga, colonna});
    return it == m_formati.end() ? QString() : it->second;
}

void CLibroExcel::SetTesto(const QString& cella, const QString& valore)
{
    int riga = 0, colonna = 0;
    if (!Posizione(cella, riga, colonna))
        return;
    m_celle[{riga, colonna}] = valore;
    m_formati.erase({riga, colonna});
}
