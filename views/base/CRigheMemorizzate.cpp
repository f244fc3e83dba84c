#include "CRigheMemorizzate.h"

#include "CFotoCalcolo.h"
#include "LiquidoUtente.h"

#include <QCryptographicHash>
#include <QStringList>
#include <algorithm>

QByteArray CRigheMemorizzate::Impronta(int tipo, const dim& d, const geom& g, const risultato& r,
                                       const QStringList& testi)
{
    CFotoCalcolo foto;
    foto.tipoCalcolo = tipo;
    foto.d = d;
    foto.g = g;
    foto.r = r;
    // The names of the construction and of a listed liquid follow the
    // interface language; their ids say the same in every language. A
    // liquid of the user's own is known by its name.
    for (std::string* nome : {&foto.g.tubo.descrizione, &foto.g.aletta.descrizione, &foto.g.telaio.descrizione,
                              &foto.g.collettoreIn.descrizione, &foto.g.collettoreOut.descrizione,
                              &foto.g.attaccoIn.descrizione, &foto.g.attaccoOut.descrizione})
        nome->clear();
    if (!LiquidoDellUtente(foto.d.liquido.id))
        foto.d.liquido.nome.clear();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(foto.Json());
    for (const QString& t : testi) {
        hash.addData(t.toUtf8());
        hash.addData(QByteArrayView("\x1f", 1));
    }
    return hash.result();
}

std::optional<int> CRigheMemorizzate::Memorizzata(ADOConn& conn, const QByteArray& impronta, int tipo)
{
    const auto riga = std::find_if(m_righe.begin(), m_righe.end(), [&](const Riga& r) {
        return r.impronta == impronta && r.calcolo.tipo == tipo;
    });
    if (riga == m_righe.end())
        return std::nullopt;
    if (!CalcoloNonRiscritto(conn, riga->calcolo, riga->timbro)) {
        // One removed, or written over with another calculation, is stored anew.
        if (!riga->contenuto || ContenutoCalcolo(conn, riga->calcolo) != riga->contenuto) {
            m_righe.erase(riga);
            return std::nullopt;
        }
        riga->timbro = TimbroCalcolo(conn, riga->calcolo).value_or(-1);
    }
    return riga->calcolo.id;
}

void CRigheMemorizzate::Memorizzata(ADOConn& conn, const QByteArray& impronta, CalcoloMemorizzato calcolo, int timbro)
{
    m_righe.push_back({impronta, calcolo, timbro, ContenutoCalcolo(conn, calcolo)});
    m_stampa.push_back(calcolo);
}

int CRigheMemorizzate::Progetto(ADOConn& conn, const QString& cliente)
{
    const auto p = m_progetti.find(cliente);
    if (p == m_progetti.end())
        return -1;
    if (!ProgettoEsiste(conn, p->second)) {
        m_progetti.erase(p);
        return -1;
    }
    return p->second;
}

void CRigheMemorizzate::ProgettoAperto(const QString& cliente, int idProgetto)
{
    m_progetti[cliente] = idProgetto;
    m_progettoStampa = std::pair{cliente, idProgetto};
}

void CRigheMemorizzate::Fine(ADOConn* conn, bool stampata)
{
    if (!stampata && conn && !m_stampa.empty()
        && CancellaCalcoli(*conn, m_stampa, m_progettoStampa ? m_progettoStampa->second : -1)) {
        std::erase_if(m_righe, [this](const Riga& r) {
            return std::find(m_stampa.begin(), m_stampa.end(), r.calcolo) != m_stampa.end();
        });
        if (m_progettoStampa)
            m_progetti.erase(m_progettoStampa->first);
    }
    m_stampa.clear();
    m_progettoStampa.reset();
}
