#pragma once
#include <QString>
#include <optional>

class ADOConn;
class CPluvinaDoc;
class CVarselJOV;

// The LUMO edition's register of coil drawings in the drawing database:
// drawings (DISEGNI) with their revisions (REVISIONI), each revision with
// the coil's construction data and the dimension values of the drawing
// (QUOTE, one row per dimension id of the revision). Every save is one
// transaction: when it fails the user is told, the database keeps what it
// held and the document keeps its drawing, revision and number.
class CRegistroDisegni {
public:
    // The choices of the save dialog, as its bits.
    enum Scelta : int { NUOVO_DISEGNO = 1, REVISIONE_CORRENTE = 2, NUOVA_REVISIONE = 4 };

    CRegistroDisegni(CPluvinaDoc& doc, ADOConn* disegni, CVarselJOV* libreria);

    // What the save dialog offers: only a new drawing while the calculation
    // has no revision or the document no drawing number.
    int ScelteSalvataggio() const;

    // A new drawing (number = the highest + 1) with its first revision (0).
    bool SalvaNuovoDisegno();
    // A new revision of drawing `idDisegni` (0: the document's), numbered by
    // the revisions it has.
    bool SalvaNuovaRevisione(int idDisegni);
    // The current revision's construction data and dimension values.
    bool SalvaRevisioneCorrente();

    // Whether the calculation's drawing has revisions; when the document has
    // none of them as its current revision, the latest becomes current.
    bool CaricaRevisioni();
    // The revision chosen in the revision list becomes the current one, with
    // its drawing and number.
    bool ScegliRevisione(int idRevisione);
    // The archive row of drawing `idImg`: its id and file names; a missing
    // row leaves them as they were.
    bool CaricaArchivio(int idImg);

    bool m_bSenzaRevisioni = true;
    int m_nRevisione = -1;       // number of the current revision
    int m_nIdImgArchivio = -1;   // archive row of the drawing (IDIMG)
    QString m_strNomeFile, m_strNomeCart, m_strNomeFileStampa, m_strNomeSup;
    int m_nClasseSporgenza = 1;  // header overhang class of the geometry

private:
    class CTransazioneRegistro;

    bool NuovoDisegno();
    bool NuovaRevisione(int idDisegni);
    bool RevisioneCorrente();
    bool ScriviQuote(int idRevisione);
    bool Errore(const QString& motivo) const;
    std::optional<qlonglong> Valore(const QString& sql, const QVariantList& valori) const;
    std::optional<qlonglong> UltimoId() const;

    CPluvinaDoc& m_doc;
    ADOConn* m_pConn;
    CVarselJOV* m_pLibreria;
    mutable QString m_motivo; // why the running save failed
};
