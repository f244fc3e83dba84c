#pragma once
#include "ImpostazioniCalcolo.h"

// The program's calculation settings block and the global names by which the
// screens, option pages and price code reach its fields. Some fields are
// known by a second name in parts of the program; both names refer to the
// same field. The engines and the drawing library receive &g_datiCalcolo.
// Each thread has a block of its own: a batch's threads price their rows
// on a copy of the screen's block, and lay a coil's options over it as the
// screen's thread does, without touching the screen's.
inline thread_local ImpostazioniCalcolo g_datiCalcolo;

inline thread_local raccordo& g_raccordoIn = g_datiCalcolo.raccordoIn;
inline thread_local raccordo& g_raccordoIngresso = g_datiCalcolo.raccordoIn;
inline thread_local raccordo& g_raccordoOut = g_datiCalcolo.raccordoOut;
inline thread_local raccordo& g_raccordoUscita = g_datiCalcolo.raccordoOut;
inline thread_local int& g_tipoSeparatore = g_datiCalcolo.tipoSeparatore;
inline thread_local double& g_dpSeparatore = g_datiCalcolo.dpSeparatore;
inline thread_local int& g_idVoceExtra = g_datiCalcolo.idVoceExtra;
inline thread_local int& g_nOpzioneSpeciale = g_datiCalcolo.idVoceExtra;
inline thread_local std::string& g_testoVoceExtra = g_datiCalcolo.testoVoceExtra;
inline thread_local std::string& g_strOpzioneSpeciale = g_datiCalcolo.testoVoceExtra;
inline thread_local int16_t& g_varianteSeparatore = g_datiCalcolo.varianteSeparatore;
inline thread_local int16_t& g_alettaAGH = g_datiCalcolo.alettaAGH;
inline thread_local int16_t& g_tipoAG = g_datiCalcolo.alettaAGH;
inline thread_local double& g_pressioneGas = g_datiCalcolo.pressioneGas;
inline thread_local int& g_unitaPressioneGas = g_datiCalcolo.unitaPressioneGas;
inline thread_local int& g_sicurezzaSuperficie = g_datiCalcolo.sicurezzaSuperficie;
inline thread_local double& g_sicurezzaPotenza = g_datiCalcolo.sicurezzaPotenza;
inline thread_local int& g_parametroMono1 = g_datiCalcolo.parametroMono1;
inline thread_local int& g_parametroMono2 = g_datiCalcolo.parametroMono2;
inline thread_local double& g_foulingTubi = g_datiCalcolo.foulingTubi;
inline thread_local double& g_foulingGas = g_datiCalcolo.foulingGas;
inline thread_local int& g_latoAttacchi = g_datiCalcolo.latoAttacchi;
inline thread_local bool& g_passoAletteAuto = g_datiCalcolo.passoAletteAuto;
inline thread_local int& g_tipoCorrenti = g_datiCalcolo.tipoCorrenti;
inline thread_local bool& g_tubiNonFissati = g_datiCalcolo.tubiNonFissati;
inline thread_local bool& g_opzioneMono = g_datiCalcolo.opzioneMono;
inline thread_local int& g_idMaterialeAlette = g_datiCalcolo.idMaterialeAlette;
inline thread_local int& g_idMaterialeTubi = g_datiCalcolo.idMaterialeTubi;
inline thread_local int& g_materialeCollettore = g_datiCalcolo.materialeCollettore;
inline thread_local int& g_categoriaFlangia = g_datiCalcolo.categoriaFlangia;
inline thread_local int& g_materialeFlangia = g_datiCalcolo.materialeFlangia;
inline thread_local int16_t& g_tipoMaterialeTelaio = g_datiCalcolo.tipoMaterialeTelaio;
inline thread_local bool& g_controlloMono = g_datiCalcolo.controlloMono;
inline thread_local bool& g_flange = g_datiCalcolo.flange;
inline thread_local bool& g_attacchiFlangiati = g_datiCalcolo.flange;
inline thread_local bool& g_bFlange = g_datiCalcolo.flange;
inline thread_local bool& g_flangeDoppie = g_datiCalcolo.flangeDoppie;
inline thread_local bool& g_controflange = g_datiCalcolo.flangeDoppie;
inline thread_local int& g_stagnatura = g_datiCalcolo.stagnatura;
inline thread_local int& g_stagnaturaCompleta = g_datiCalcolo.stagnatura;
inline thread_local bool& g_supplementoGeometria = g_datiCalcolo.supplementoGeometria;
inline std::array<bool, 4>& g_opzioniListino = g_datiCalcolo.opzioniListino;
inline thread_local bool& g_circuitoDuePassi = g_datiCalcolo.circuitoDuePassi;
inline thread_local bool& g_bCircuito2Passaggi = g_datiCalcolo.circuitoDuePassi;
inline thread_local int& g_indiceTestoListino = g_datiCalcolo.indiceTestoListino;
inline thread_local double& g_tollPotenza = g_datiCalcolo.tollPotenza;
inline thread_local double& g_tollTemperatura = g_datiCalcolo.tollTemperatura;
inline thread_local double& g_dpMaxEvap = g_datiCalcolo.dpMaxEvap;
inline thread_local double& g_dpMaxCond = g_datiCalcolo.dpMaxCond;
inline thread_local double& g_velMaxVapore = g_datiCalcolo.velMaxVapore;
inline thread_local double& g_velMaxAcqua = g_datiCalcolo.velMaxAcqua;
inline thread_local int& g_fattoreConvergenza = g_datiCalcolo.fattoreConvergenza;
inline thread_local double& g_tollDpLiquido = g_datiCalcolo.tollDpLiquido;
inline thread_local bool& g_dpAcquaTempMedia = g_datiCalcolo.dpAcquaTempMedia;
inline thread_local int& g_satMode = g_datiCalcolo.satMode;
inline thread_local bool& g_collettoriAutomatici = g_datiCalcolo.collettoriAutomatici;
inline thread_local bool& g_diametroCollettoriAuto = g_datiCalcolo.collettoriAutomatici;
inline thread_local bool& g_leggiHTFS = g_datiCalcolo.leggiHTFS;
inline thread_local bool& g_opzionePrezzi = g_datiCalcolo.opzionePrezzi;
inline thread_local int& g_correlazioneTubi = g_datiCalcolo.correlazioneTubi;
inline thread_local int& g_stampaDestinazioneUso = g_datiCalcolo.stampaDestinazioneUso;
inline thread_local int& g_coeffARI = g_datiCalcolo.coeffARI;
inline thread_local int& g_bAri = g_datiCalcolo.coeffARI;
inline thread_local int& g_spessTelaio = g_datiCalcolo.spessTelaio;
inline thread_local int& g_spessoreTelaioAutomatico = g_datiCalcolo.spessTelaio;
inline thread_local int& g_tipoCircuitoListino = g_datiCalcolo.tipoCircuitoListino;
inline thread_local int& g_parametroCalcolo1 = g_datiCalcolo.parametroCalcolo1;
inline thread_local int& g_parametroCalcolo2 = g_datiCalcolo.parametroCalcolo2;
inline thread_local int& g_parametroCalcolo3 = g_datiCalcolo.parametroCalcolo3;
inline thread_local int& g_parametroCalcolo4 = g_datiCalcolo.parametroCalcolo4;
inline thread_local int& g_maxFile = g_datiCalcolo.parametroCalcolo4;
inline thread_local int& g_piastreEsterne = g_datiCalcolo.piastreEsterne;
inline thread_local int& g_bordoAlto = g_datiCalcolo.bordoAlto;
inline thread_local int& g_opzioneStampa = g_datiCalcolo.opzioneStampa;
inline thread_local int16_t& g_codiceBacinella = g_datiCalcolo.codiceBacinella;
inline thread_local int16_t& g_bacinella = g_datiCalcolo.codiceBacinella;
inline thread_local int16_t& g_tipoBacinella = g_datiCalcolo.codiceBacinella;
inline thread_local int& g_boxCollettori = g_datiCalcolo.boxCollettori;
inline thread_local int16_t& g_tipoBox = g_datiCalcolo.tipoBox;
inline thread_local int& g_heresite = g_datiCalcolo.heresite;
inline thread_local int& g_separato = g_datiCalcolo.separato;
inline thread_local int& g_separatore = g_datiCalcolo.separato;
inline thread_local int& g_bacinellaPiana = g_datiCalcolo.bacinellaPiana;
inline thread_local int& g_bacinellaInclinata = g_datiCalcolo.bacinellaInclinata;
inline thread_local int& g_bacinellaIntermedia = g_datiCalcolo.bacinellaIntermedia;
inline thread_local int& g_daCanale = g_datiCalcolo.daCanale;
inline thread_local int& g_nPassaggi = g_datiCalcolo.nPassaggi;
inline thread_local int16_t& g_tipoCertificazione = g_datiCalcolo.tipoCertificazione;
inline thread_local bool& g_bNotaPrezzo1 = g_datiCalcolo.opzioniListino[1];
inline thread_local bool& g_bNotaPrezzo2 = g_datiCalcolo.opzioniListino[2];
inline thread_local bool& g_bCircuito1Passaggio = g_datiCalcolo.opzioniListino[3];
inline thread_local int16_t& g_materialeBacinella = g_datiCalcolo.materialeBacinella;
inline thread_local int& g_imballo = g_datiCalcolo.imballo;
inline thread_local int16_t& g_bassaTemperatura = g_datiCalcolo.bassaTemperatura;
inline thread_local int16_t& g_esecuzioneBassaTemp = g_datiCalcolo.bassaTemperatura;
// The sealed casing ("Cassa a tenuta") is the header box; the droplet
// separator's material choice is its variant.
inline thread_local int& g_cassaTenuta = g_datiCalcolo.boxCollettori;
inline thread_local int16_t& g_tipoCassaTenuta = g_datiCalcolo.tipoBox;
inline thread_local int16_t& g_materialeSeparatore = g_datiCalcolo.varianteSeparatore;
