#pragma once
#include <QString>

// Texts of the price screens by id in the working language ("%1" ... filled
// in); the ids below 100000 are the program's long-standing texts.
QString TestoPrezzi(long id);

namespace testiPrezzi {
inline constexpr long CALCOLA = 260;
inline constexpr long LISTINI = 380;
inline constexpr long TUBO = 10150;
inline constexpr long ALETTA = 10140;
inline constexpr long RIFERIMENTO = 20030;
inline constexpr long IMBALLO = 20110;
inline constexpr long PESO = 20210;
inline constexpr long BATTERIA = 20260;
inline constexpr long TOTALE = 30660;
inline constexpr long STAMPA = 40430;
inline constexpr long DISTRIBUTORE = 40470;
inline constexpr long CASSA_TENUTA = 43020;
inline constexpr long FLANGE = 43040;
inline constexpr long SEPARATORE = 43060;
inline constexpr long BACINELLA_INTERMEDIA = 43100;
inline constexpr long BACINELLA = 43110;
inline constexpr long STAGNATURA = 43180;
inline constexpr long SPESSORE_BATTERIA = 43200;
inline constexpr long AZZERA_LISTINO = 43220;
inline constexpr long DECAPAGGIO = 43230;
inline constexpr long CATEGORIA_PED = 43240;
inline constexpr long CONFIGURAZIONE_GAS = 55060;
inline constexpr long VALUTA = 70100;
inline constexpr long CAMBIO = 70110;
inline constexpr long MOLTIPLICATORE = 70120;
inline constexpr long DATI_NON_VALIDI = 70170;
inline constexpr long STAGNATURA_MATERIALI = 70175;
inline constexpr long COLLETTORI = 70290;
inline constexpr long TELAIO = 70410;
inline constexpr long PREZZO = 70540;
inline constexpr long PRESSIONE_COLLAUDO = 171080;
inline constexpr long RINFORZATI = 213010;     // reinforced headers and connections
inline constexpr long SPESSORE_AUTOMATICO = 213011;
inline constexpr long DIMENSIONI_AUTOMATICHE = 213012; // headers and connections sized by the rules
inline constexpr long CIRCUITI_INCROCIATI = 213013;
inline constexpr long TIPO_BATTERIA = 213070;  // price-list column captions
inline constexpr long QUANTITA_LISTINO = 213071;
inline constexpr long PESO_LISTINO = 213072;
inline constexpr long RIFERIMENTO_LISTINO = 213073;
inline constexpr long EXTRA_PREZZO = 213074;     // an amount added to each price
inline constexpr long TITOLO = 70580;
inline constexpr long ATTACCHI_FLANGIATI = 70630;
inline constexpr long CONTROFLANGE = 70640;
inline constexpr long TIPO_SEPARATORE = 80120;
inline constexpr long AGGIUNGI = 80230;
inline constexpr long AZZERA = 80240;
inline constexpr long AGGIORNA = 80250;
inline constexpr long CATEGORIE_PED[] = {74440, 74450, 74460, 74465, 74466}; // Art. 4.3, categories I to IV
inline constexpr long COLLETTORE_INGRESSO = 248130;
inline constexpr long COLLETTORE_USCITA = 248140;

// The price screens' own.
inline constexpr long NESSUN_PREZZO = 189000;        // shown where a price failed
inline constexpr long DISTRIBUTORE_ERRATO = 189010;
inline constexpr long CAPILLARI_34 = 189020;
inline constexpr long RIGA_NON_TROVATA = 189030;     // %1 table, %2 id
inline constexpr long PRC_ESTRANEO = 189100;         // %1 file
inline constexpr long PRC_VERSIONE = 189110;         // %1 file, %2 version
inline constexpr long PRC_DANNEGGIATO = 189120;      // %1 file, %2 reason
inline constexpr long PRC_SCRITTURA = 189130;        // %1 file, %2 reason
inline constexpr long RIGHE_SENZA_PREZZO = 189140;   // %1 lines
inline constexpr long MOLTIPLICATORE_MANCANTE = 189330; // %1 options tab
inline constexpr long MOLTIPLICATORE_SOLO_CAMPO = 227000; // missing, where no options tab keeps one
inline constexpr long MOLTIPLICATORE_ALZATO = 189340;   // %1 typed, %2 minimum
inline constexpr long MOLTIPLICATORE_FUORI = 212000;    // %1 typed, %2 minimum, %3 maximum
inline constexpr long MOLTIPLICATORE_REGOLA = 212020;   // what the multiplier scales
inline constexpr long DETTAGLIO = 189300;            // caption of the cost-breakdown page
inline constexpr long CONFERMA_VARIAZIONI = 189500;  // the breakdown's confirm button
inline constexpr long CONFERMA_DOMANDA = 189510;
} // namespace testiPrezzi

// The regression test of stored offers.
namespace testiPrezzi {
inline constexpr long TEST_POSITIVO = 189200;
inline constexpr long TEST_NEGATIVO = 189210;
inline constexpr long TEST_DIFFERENZA = 189220;  // %1 offer, %2 row, %3 field, %4 valid, %5 now
inline constexpr long TEST_RIGA_MANCANTE = 189230; // %1 offer, %2 row
inline constexpr long TEST_RIGA_NUOVA = 189240;  // %1 offer, %2 row
inline constexpr long TEST_NIENTE = 189250;
inline constexpr long TEST_PRIMO = 189260;       // %1 rows
inline constexpr long TEST_SENZA_OFFERTE = 189270; // %1 file
inline constexpr long TEST_SALVATAGGIO = 189280;
inline constexpr long TEST_RIFERIMENTO = 189290; // %1 line, %2 reference
} // namespace testiPrezzi

// The batch price test.
namespace testiPrezzi {
inline constexpr long TEST_PREZZI_COMPONENTE = 189400; // %1 table, %2 material, %3 thickness
inline constexpr long TEST_PREZZI_RIGA = 189410;       // %1 row, %2 reason
inline constexpr long TEST_PREZZI_RIEPILOGO = 189420;  // %1 priced, %2 rows, %3 file
} // namespace testiPrezzi

namespace testiPrezzi {
inline constexpr long TEST_SENZA_MOLTIPLICATORE = 189320;
} // namespace testiPrezzi

// The price list and its printouts.
namespace testiPrezzi {
inline constexpr long LISTINO_NON_SALVATO = 221000; // asked before the program closes
inline constexpr long VOLUME_LISTINO = 221010;      // price-list column caption
inline constexpr long LISTINO_DA_SOSTITUIRE = 229000; // asked before another list or Azzera replaces it
} // namespace testiPrezzi
