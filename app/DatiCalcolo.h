#pragma once
#include "ImpostazioniCalcolo.h"

// The program's calculation settings block and the global names by which the
// screens, option pages and price code reach its fields. Some fields are
// known by a second name in parts of the program; both names refer to the
// same field. The engines and the drawing library receive &g_datiCalcolo.
inline ImpostazioniCalcolo g_datiCalcolo;

inline raccordo& g_raccordoIn = g_datiCalcolo.raccordoIn;
inline raccordo& g_raccordoIngresso = g_datiCalcolo.raccordoIn;
inline raccordo& g_raccordoOut = g_datiCalcolo.raccordoOut;
inline raccordo& g_raccordoUscita = g_datiCalcolo.raccordoOut;
inline int& g_tipoSeparatore = g_datiCalcolo.tipoSeparatore;
inline double& g_dpSeparatore = g_datiCalcolo.dpSeparatore;
inline int& g_idVoceExtra = g_datiCalcolo.idVoceExtra;
inline int& g_nOpzioneSpeciale = g_datiCalcolo.idVoceExtra;
inline std::string& g_testoVoceExtra = g_datiCalcolo.testoVoceExtra;
inline std::string& g_strOpzioneSpeciale = g_datiCalcolo.testoVoceExtra;
inline int16_t& g_varianteSeparatore = g_datiCalcolo.varianteSeparatore;
inline int16_t& g_alettaAGH = g_datiCalcolo.alettaAGH;
inline int16_t& g_tipoAG = g_datiCalcolo.alettaAGH;
inline double& g_pressioneGas = g_datiCalcolo.pressioneGas;
inline int& g_unitaPressioneGas = g_datiCalcolo.unitaPressioneGas;
inline int& g_sicurezzaSuperficie = g_datiCalcolo.sicurezzaSuperficie;
inline double& g_sicurezzaPotenza = g_datiCalcolo.sicurezzaPotenza;
inline int& g_parametroMono1 = g_datiCalcolo.parametroMono1;
inline int& g_parametroMono2 = g_datiCalcolo.parametroMono2;
inline double& g_foulingTubi = g_datiCalcolo.foulingTubi;
inline double& g_foulingGas = g_datiCalcolo.foulingGas;
inline int& g_latoAttacchi = g_datiCalcolo.latoAttacchi;
inline bool& g_passoAletteAuto = g_datiCalcolo.passoAletteAuto;
inline int& g_tipoCorrenti = g_datiCalcolo.tipoCorrenti;
inline bool& g_tubiNonFissati = g_datiCalcolo.tubiNonFissati;
inline bool& g_opzioneMono = g_datiCalcolo.opzioneMono;
inline int& g_idMaterialeAlette = g_datiCalcolo.idMaterialeAlette;
inline int& g_idMaterialeTubi = g_datiCalcolo.idMaterialeTubi;
inline int& g_materialeCollettore = g_datiCalcolo.materialeCollettore;
inline int& g_categoriaFlangia = g_datiCalcolo.categoriaFlangia;
inline int& g_materialeFlangia = g_datiCalcolo.materialeFlangia;
inline int16_t& g_tipoMaterialeTelaio = g_datiCalcolo.tipoMaterialeTelaio;
inline bool& g_controlloMono = g_datiCalcolo.controlloMono;
inline bool& g_flange = g_datiCalcolo.flange;
inline bool& g_attacchiFlangiati = g_datiCalcolo.flange;
inline bool& g_bFlange = g_datiCalcolo.flange;
inline bool& g_flangeDoppie = g_datiCalcolo.flangeDoppie;
inline bool& g_controflange = g_datiCalcolo.flangeDoppie;
inline int& g_stagnatura = g_datiCalcolo.stagnatura;
inline int& g_stagnaturaCompleta = g_datiCalcolo.stagnatura;
inline bool& g_supplementoGeometria = g_datiCalcolo.supplementoGeometria;
inline std::array<bool, 4>& g_opzioniListino = g_datiCalcolo.opzioniListino;
inline bool& g_circuitoDuePassi = g_datiCalcolo.circuitoDuePassi;
inline bool& g_bCircuito2Passaggi = g_datiCalcolo.circuitoDuePassi;
inline int& g_indiceTestoListino = g_datiCalcolo.indiceTestoListino;
inline double& g_tollPotenza = g_datiCalcolo.tollPotenza;
inline double& g_tollTemperatura = g_datiCalcolo.tollTemperatura;
inline double& g_dpMaxEvap = g_datiCalcolo.dpMaxEvap;
inline double& g_dpMaxCond = g_datiCalcolo.dpMaxCond;
inline double& g_velMaxVapore = g_datiCalcolo.velMaxVapore;
inline double& g_velMaxAcqua = g_datiCalcolo.velMaxAcqua;
inline int& g_fattoreConvergenza = g_datiCalcolo.fattoreConvergenza;
inline double& g_tollDpLiquido = g_datiCalcolo.tollDpLiquido;
inline bool& g_dpAcquaTempMedia = g_datiCalcolo.dpAcquaTempMedia;
inline int& g_satMode = g_datiCalcolo.satMode;
inline bool& g_collettoriAutomatici = g_datiCalcolo.collettoriAutomatici;
inline bool& g_diametroCollettoriAuto = g_datiCalcolo.collettoriAutomatici;
inline bool& g_leggiHTFS = g_datiCalcolo.leggiHTFS;
inline bool& g_opzionePrezzi = g_datiCalcolo.opzionePrezzi;
inline int& g_correlazioneTubi = g_datiCalcolo.correlazioneTubi;
inline int& g_stampaDestinazioneUso = g_datiCalcolo.stampaDestinazioneUso;
inline int& g_coeffARI = g_datiCalcolo.coeffARI;
inline int& g_bAri = g_datiCalcolo.coeffARI;
inline int& g_spessTelaio = g_datiCalcolo.spessTelaio;
inline int& g_spessoreTelaioAutomatico = g_datiCalcolo.spessTelaio;
inline int& g_tipoCircuitoListino = g_datiCalcolo.tipoCircuitoListino;
inline int& g_parametroCalcolo1 = g_datiCalcolo.parametroCalcolo1;
inline int& g_parametroCalcolo2 = g_datiCalcolo.parametroCalcolo2;
inline int& g_parametroCalcolo3 = g_datiCalcolo.parametroCalcolo3;
inline int& g_parametroCalcolo4 = g_datiCalcolo.parametroCalcolo4;
inline int& g_maxFile = g_datiCalcolo.parametroCalcolo4;
inline int& g_piastreEsterne = g_datiCalcolo.piastreEsterne;
inline int& g_bordoAlto = g_datiCalcolo.bordoAlto;
inline int& g_opzioneStampa = g_datiCalcolo.opzioneStampa;
inline int16_t& g_codiceBacinella = g_datiCalcolo.codiceBacinella;
inline int16_t& g_bacinella = g_datiCalcolo.codiceBacinella;
inline int16_t& g_tipoBacinella = g_datiCalcolo.codiceBacinella;
inline int& g_boxCollettori = g_datiCalcolo.boxCollettori;
inline int16_t& g_tipoBox = g_datiCalcolo.tipoBox;
inline int& g_heresite = g_datiCalcolo.heresite;
inline int& g_separato = g_datiCalcolo.separato;
inline int& g_separatore = g_datiCalcolo.separato;
inline int& g_bacinellaPiana = g_datiCalcolo.bacinellaPiana;
inline int& g_bacinellaInclinata = g_datiCalcolo.bacinellaInclinata;
inline int& g_bacinellaIntermedia = g_datiCalcolo.bacinellaIntermedia;
inline int& g_daCanale = g_datiCalcolo.daCanale;
inline int& g_nPassaggi = g_datiCalcolo.nPassaggi;
inline int16_t& g_tipoCertificazione = g_datiCalcolo.tipoCertificazione;
inline bool& g_bNotaPrezzo1 = g_datiCalcolo.opzioniListino[1];
inline bool& g_bNotaPrezzo2 = g_datiCalcolo.opzioniListino[2];
inline bool& g_bCircuito1Passaggio = g_datiCalcolo.opzioniListino[3];
inline int16_t& g_materialeBacinella = g_datiCalcolo.materialeBacinella;
inline int& g_imballo = g_datiCalcolo.imballo;
inline int16_t& g_bassaTemperatura = g_datiCalcolo.bassaTemperatura;
inline int16_t& g_esecuzioneBassaTemp = g_datiCalcolo.bassaTemperatura;
// The sealed casing ("Cassa a tenuta") is the header box; the droplet
// separator's material choice is its variant.
inline int& g_cassaTenuta = g_datiCalcolo.boxCollettori;
inline int16_t& g_tipoCassaTenuta = g_datiCalcolo.tipoBox;
inline int16_t& g_materialeSeparatore = g_datiCalcolo.varianteSeparatore;
