/*
 * ventilatori: rates one axial fan for one duty per call.
 *
 * C interface of libventilatori.so. The library keeps nothing between calls
 * (no file, setting, global or thread); each call works only on the caller's
 * two arrays.
 *
 * Binding: callers resolve the exports by name (the linker or dlsym), Linux
 * having no ordinals: StartFanJob stands for ordinal 2 and SelectMotore for
 * ordinal 3. FanVariantClear is the free call of the text that a result
 * array may hold.
 *
 * Result arrays hold FanVariant slots: a tagged 16-byte value carrying either
 * a double (FAN_VT_R8) or a text (FAN_VT_BSTR, a NUL-terminated UTF-8 string).
 *
 * Ownership of the text (slot RFJ_GRANDEZZA_MOTORE of StartFanJob, slot
 * RSM_GRANDEZZA of SelectMotore): the library allocates it and from then on it
 * belongs to the array. The caller releases it with FanVariantClear once it
 * has read it, and in any case before it passes the array to the library again
 * or discards the array: at the start of every call the library sets every
 * slot to FAN_VT_R8 0.0 without releasing what it held (the caller may pass
 * uninitialised memory). FanVariantClear is safe on any slot, text or not.
 * Within one call of the belt-drive speed search, a rating that stores a new
 * text first releases the one an earlier rating of the same call stored.
 */
#ifndef VENTILATORI_H
#define VENTILATORI_H

#define VENTILATORI_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

enum FanVariantTipo {
  FAN_VT_EMPTY = 0, /* released slot */
  FAN_VT_R8 = 5,    /* dblVal holds a double */
  FAN_VT_BSTR = 8   /* bstrVal holds a text owned by the array */
};

typedef struct FanVariant {
  unsigned short vt; /* a FanVariantTipo */
  unsigned short riservato[3];
  union {
    double dblVal;
    char* bstrVal;
  };
} FanVariant;

/* datiFanJob: the 20 doubles of StartFanJob's input, in this order. */
enum DatiFanJob {
  FJ_PORTATA = 0,                 /* air flow through this one fan, m3/s */
  FJ_PRESSIONE = 1,               /* required static pressure, Pa */
  FJ_DIAMETRO = 2,                /* impeller diameter, mm */
  FJ_GIRI = 3,                    /* speed, rpm; written back in belt drive */
  FJ_ALTITUDINE = 4,              /* altitude, m */
  FJ_TEMPERATURA = 5,             /* air temperature, C */
  FJ_NUMERO_PALE = 6,             /* blade count */
  FJ_GIOCO_RELATIVO = 7,          /* tip clearance, fraction of the diameter */
  FJ_DISTANZA_SORGENTE = 8,       /* distance of the sound levels, m */
  FJ_VENTILAZIONE = 9,            /* 0 forced, 1 induced draught */
  FJ_CORDA_PALA = 10,             /* blade chord, mm */
  FJ_TIPO_IMBOCCO = 11,           /* inlet 0 StandardCone, 1 ArchOfCircle, 2 ShortCone, 3 Flange, 4 Cylinder */
  FJ_COEFF_RECUPERO_DINAMICO = 12,/* dynamic-pressure recovery, applied when > 0 */
  FJ_COEFF_PERDITA_AGGIUNTA = 13, /* added pressure allowance, applied when > 0 */
  FJ_TRASMISSIONE = 14,           /* 0.0 direct drive; other belt drive; exactly 2.0 stops at FJ_RENDIMENTO_MINIMO */
  FJ_CON_CURVE = 15,              /* exactly 1.0: also fill the curve table and the octave bands */
  FJ_FORZA_SOLIDITA = 16,         /* exactly 1.0: accept a solidity outside 0.576 to 1.536 */
  FJ_MARGINE_MOTORE = 17,         /* motor power margin, %; not > 0 means 15 */
  FJ_CODICE_POLI = 18,            /* 0 poles from the speed, 1..4 = 2, 4, 6, 8 poles, other none */
  FJ_RENDIMENTO_MINIMO = 19,      /* %, ends a belt-drive search in mode 2.0 */
  FJ_NUM_DATI = 20
};

/* risFanJob: the 360 slots of StartFanJob's result. Every slot is FAN_VT_R8
 * except RFJ_GRANDEZZA_MOTORE, a text; slots not listed stay 0.0. */
enum RisFanJob {
  RFJ_CALETTAMENTO = 0,          /* blade angle 10..30 deg; 0 no operating point; 11300 internal failure */
  RFJ_POTENZA_ASSE = 1,          /* shaft power, kW */
  RFJ_PERC_PORTATA_MAX = 2,      /* flow, % of the largest flow of the fan */
  RFJ_PERC_PRESSIONE_MAX = 3,    /* corrected pressure, % of the largest pressure */
  RFJ_RENDIMENTO_TOTALE = 4,     /* total efficiency, % */
  RFJ_POTENZA_SONORA_BANDE = 5,  /* sound power summed over the octave bands, dB */
  RFJ_PRESSIONE_SONORA_A = 6,    /* A-weighted sound pressure at the distance, dB(A) */
  RFJ_SPINTA_ASSIALE = 7,        /* axial thrust, N */
  RFJ_FREQUENZA_PASSAGGIO_PALE = 8, /* blade count x rpm, 1/min */
  RFJ_FREQUENZA_PROPRIA_PALA = 9,   /* blade natural frequency at speed, 1/min */
  RFJ_VELOCITA_PERIFERICA = 10,  /* tip speed, m/s */
  RFJ_OMEGA = 11,                /* angular speed, rad/s */
  RFJ_DIAMETRO_MOZZO = 12,       /* hub diameter 240, 310 or 455 mm */
  RFJ_MARGINE_RISONANZA = 13,    /* resonance margin, % */
  RFJ_SOLIDITA = 14,             /* blade count x chord / diameter */
  RFJ_NUMERO_PALE = 15,          /* copy of FJ_NUMERO_PALE */
  RFJ_DIAMETRO = 16,             /* copy of FJ_DIAMETRO */
  RFJ_GIRI = 17,                 /* the speed rated (the chosen one in belt drive) */
  RFJ_PORTATA = 18,              /* copy of FJ_PORTATA */
  RFJ_PRESSIONE = 19,            /* copy of FJ_PRESSIONE */
  RFJ_POTENZA_SONORA = 20,       /* sound power level Lw, dB */
  RFJ_PRESSIONE_SONORA = 21,     /* unweighted sound pressure at the distance, dB */
  RFJ_ESITO_SETUP = 24,          /* 0 accepted, -1 rejected (solidity, a code, or a quantity that is
                                    not a number or not one of a fan: see CFanJob::SetDati for the
                                    limits) or no valid operating point;
                                    a cell of the curve table when FJ_CON_CURVE is 1.0 */
  RFJ_BANDE_POTENZA = 177,       /* 8 octave-band sound powers, 63 Hz..8 kHz (with the curve table) */
  RFJ_BANDE_PRESSIONE = 185,     /* 8 octave-band sound pressures (with the curve table) */
  RFJ_PRESSIONE_DINAMICA = 193,  /* dynamic pressure at the impeller face, Pa */
  RFJ_PRESSIONE_STATICA = 194,   /* required pressure after the corrections, Pa */
  RFJ_DENSITA = 195,             /* air density, kg/m3 */
  RFJ_POLI_MOTORE = 196,         /* motor poles 2, 4, 6, 8; 0 none chosen */
  RFJ_POTENZA_MOTORE = 197,      /* rated motor power, kW */
  RFJ_GRANDEZZA_MOTORE = 198,    /* motor frame designation (text; empty with no poles) */
  RFJ_POLI_MOTORE_COPIA = 199,   /* same as RFJ_POLI_MOTORE */
  RFJ_COPPIA = 340,              /* shaft torque, kgf m */
  RFJ_CARICO_PALA_A = 341,       /* first blade-root load, N */
  RFJ_CARICO_PALA_B = 342,       /* second blade-root load, N m */
  RFJ_MASSA_GIRANTE = 343,       /* impeller mass, kg */
  RFJ_GD2_GIRANTE = 344,         /* impeller GD2, kg m2 */
  RFJ_NUM_SLOT = 360
};

/* Curve table (with FJ_CON_CURVE): 22 rows, one per flow point; each column
 * takes 22 consecutive slots from its base, row r at base + r. */
enum CurveFanJob {
  RFJ_CURVE_RIGHE = 22,
  RFJ_CURVE_PORTATA = 22,              /* flow, m3/s */
  RFJ_CURVE_PRESSIONE = 44,            /* static pressure, Pa: 10 deg here, then 15, 20, 25, 30 deg
                                          at +22, +44, +66, +88 */
  RFJ_CURVE_PRESSIONE_DINAMICA = 154,  /* dynamic pressure, Pa */
  RFJ_CURVE_POTENZA = 222              /* shaft power, kW: 10 deg here, then 15..30 deg at +22 .. +88 */
};

/* datiMotore: the 4 doubles of SelectMotore's input. */
enum DatiMotore {
  SM_POTENZA_ASSE = 0, /* shaft power, kW */
  SM_MARGINE = 1,      /* margin, %, used as given */
  SM_CODICE_POLI = 2,  /* as FJ_CODICE_POLI */
  SM_GIRI = 3,         /* speed, rpm */
  SM_NUM_DATI = 4
};

/* risMotore: the 5 slots of SelectMotore's result. */
enum RisMotore {
  RSM_POLI = 0,           /* poles; -99 after an internal failure */
  RSM_POTENZA_MOTORE = 1, /* rated motor power, kW */
  RSM_GRANDEZZA = 2,      /* frame designation (text) */
  RSM_NUM_SLOT = 5
};

/* Rates the fan of dati (FJ_NUM_DATI doubles) into ris (RFJ_NUM_SLOT slots);
 * reserved is never read. In belt drive dati[FJ_GIRI] is written back with
 * the chosen speed. Returns 1 when the rating is valid (blade angle 10..30 and
 * a shaft power above 0), 0 otherwise. */
VENTILATORI_API int StartFanJob(double* dati, FanVariant* ris, void* reserved);

/* Chooses the motor for a shaft power: dati holds SM_NUM_DATI doubles, ris
 * RSM_NUM_SLOT slots. Returns 1, or 0 after an internal failure. */
VENTILATORI_API int SelectMotore(const double* dati, FanVariant* ris);

/* Releases the text a slot holds, if any, and leaves the slot FAN_VT_EMPTY. */
VENTILATORI_API void FanVariantClear(FanVariant* slot);

#ifdef __cplusplus
}
#endif

#endif
