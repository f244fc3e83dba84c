#pragma once

// Language texts of the drawings and their screens.
namespace testiDisegno {
constexpr long NOME_QUOTA = 176000;          // + 10 x dimension kind
constexpr long NESSUN_DISEGNO = 176500;      // "No drawing for this coil"
constexpr long NON_ADATTO = 176510;          // "Drawing %1 is not made for this coil:"
constexpr long SCALA = 176520;
constexpr long PESO = 176530;
constexpr long QUOTE_MANCANTI = 176540;
constexpr long ATTACCO_INGRESSO = 176550;
constexpr long ATTACCO_USCITA = 176560;
constexpr long ATTACCO_DISTRIBUTORE = 176570;
constexpr long FLANGE = 176580;
constexpr long VISTA_FRONTALE = 176590;
constexpr long VISTA_LATERALE = 176600;
constexpr long ARIA = 176610;
constexpr long TROPPO_LUNGA = 176620;        // "finned length %1 mm above %2 mm"
constexpr long TROPPO_ALTA = 176630;         // "finned height %1 mm above %2 mm"
constexpr long TROPPI_RANGHI = 176640;       // "%1 rows above %2"
constexpr long ALTRA_GEOMETRIA = 176650;     // "not drawn for geometry %1"
constexpr long SENZA_ARCHIVIO = 176660;      // "The drawing database is not open."
constexpr long DISEGNO_SCONOSCIUTO = 176670; // "Drawing %1 is not in the drawing database."
constexpr long SCELTA_DISEGNO = 176680;      // picker caption
constexpr long ADATTO = 176690;              // "fits"
constexpr long NESSUN_ADATTO = 176700;       // "No drawing of this kind fits the coil."
constexpr long REGISTRO_DISEGNI = 176710;    // the drawing register's menu command
} // namespace testiDisegno

namespace testiDisegno {
constexpr long NON_SALVATO = 176720;         // "The drawing was not saved: … %1"
constexpr long REVISIONI_NON_CONTATE = 176730; // "The revisions of drawing %1 could not be counted."
constexpr long REVISIONE_ASSENTE = 176740;   // "Revision %1 no longer exists in the drawing register."
constexpr long REGISTRO_CHIUSO = 176750;     // "The drawing register is not open."
// Captions of the drawing register screen and of the title-block dialog.
constexpr long REVISIONE = 176770;
constexpr long ATTACCHI = 176780;
constexpr long FINITURA = 176790;
constexpr long NOTE = 176800;
constexpr long INGRESSO = 176810;
constexpr long USCITA = 176820;
constexpr long TIPO_CONNESSIONE = 176830;
constexpr long MATERIALE = 176840;
constexpr long MATERIALE_2 = 176850;
constexpr long DESCRIZIONE_INGRESSO = 176860;
constexpr long DESCRIZIONE_USCITA = 176870;
constexpr long INFO_STAMPA = 176890;
constexpr long STAMPA_POSIZIONI = 176900;
constexpr long NOME_FILE_STAMPA = 176910;
constexpr long DISEGNO_AGGIUNTIVO = 176930;
} // namespace testiDisegno
