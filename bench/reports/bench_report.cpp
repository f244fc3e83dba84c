#include "CParametriGriglia.h"
#include "CPrnGridView.h"
#include "CProfilo.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString MODELLO = QStringLiteral(PLUVINA_REPORT_DIR "/prova/scheda-prova.ogl");

// The sample data sheet's report: every value code its number with a unit,
// every label a caption, the note over two rows.
class CScheda : public CPrnGridView {
public:
    using CPrnGridView::CPrnGridView;
    bool ScriviValore(unsigned r, unsigned c, int pos, const QString& testo, bool, int*) override
    {
        const int codice = CodiceDirettiva(testo, pos);
        QString valore = QString::number(codice * 1.25, 'f', 2);
        if (codice == 36 || codice == 37 || codice == 52 || codice == 62)
            valore.clear();
        if (codice == 71)
            valore = m_nota++ == 0 ? QStringLiteral("Batteria con collettori in rame e telaio in acciaio zincato")
                                   : QString();
        ScriviCella(r, c, valore.isEmpty() ? QString() : SostituisciDirettiva(testo, pos, valore), valore.isEmpty());
        return true;
    }
    bool ScriviDescrizione(unsigned r, unsigned c, int pos, const QString& testo, bool, int*) override
    {
        const int codice = CodiceDirettiva(testo, pos);
        ScriviCella(r, c, codice == 36 ? QString() : QStringLiteral("Descrizione %1").arg(codice), codice == 36);
        return true;
    }
    int m_nota = 0;
};

// A folder of its own with the sheet's picture, the PDF written there.
struct Ambiente {
    QTemporaryDir cartella;
    CProfilo profilo{QStringLiteral("JOV"), cartella.filePath(QStringLiteral("config"))};
    Ambiente()
    {
        QDir().mkpath(cartella.filePath(QStringLiteral("immagini")));
        QImage marchio(240, 72, QImage::Format_RGB32);
        marchio.fill(QColor(0x1f, 0x38, 0x64));
        marchio.save(cartella.filePath(QStringLiteral("immagini/marchio.png")));
        QDir::setCurrent(cartella.path());
        profilo.WriteProfileString(QStringLiteral("Path"), QStringLiteral("PDFPath"), cartella.path());
    }
};

void SchedaInPdf(benchmark::State& stato)
{
    Ambiente ambiente;
    CAmbienteReport a;
    a.profilo = &ambiente.profilo;
    for (auto _ : stato) {
        CScheda report(a);
        report.m_strModello = MODELLO;
        if (!report.OnInitialUpdate()) {
            stato.SkipWithError("template not read");
            return;
        }
        report.ElaboraDirettive();
        report.m_strStampante = QString::fromLatin1(CPrnGridView::STAMPANTE_PDF);
        if (!report.Print(ID_FILE_PRINT_DIRECT)) {
            stato.SkipWithError("PDF not written");
            return;
        }
    }
}
BENCHMARK(SchedaInPdf)->Unit(benchmark::kMillisecond);

void CaricaERiempi(benchmark::State& stato)
{
    for (auto _ : stato) {
        CScheda report(CAmbienteReport{});
        report.m_strModello = MODELLO;
        report.OnInitialUpdate();
        report.ElaboraDirettive();
        benchmark::DoNotOptimize(report.Griglia().NumeroRighe());
    }
}
BENCHMARK(CaricaERiempi)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
