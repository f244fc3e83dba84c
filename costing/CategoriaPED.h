#pragma once

// Pressure-equipment (PED) category of a coil, from the classification tables
// 1-9 of the directive's conformity assessment.
struct risultatoPED {
    int categoria = -1;     // -1 no category (PS 0.5 bar or less), 0 below category I, 1-4 categories I-IV
    int tubazione = 0;      // 1 classified with the piping tables, 0 with the vessel tables
    double pressione = 0.0; // design pressure PS used, bar
    int tabella = 0;        // the table that applied: 0 none, 1-9
};

// A fluid's row of the built-in PED fluid table.
struct fluidoPED {
    int idFluido = 0;       // the fluid id asked for
    int gruppo = -1;        // PED fluid group 1 or 2; -1 when the id is not in the table
    double riservato = -99.0;
    double limite1 = 0.0;   // first fluid limit of the row (not used by the rules)
    double limite2 = 0.0;   // liquid limit, °C: a liquid while TS is at most this value
};

// Classifies with the vessel (tubazione 0) or piping (1) tables: volume in
// litres, dn in mm, pressione PS in bar, temperaturaMax TS in °C.
risultatoPED CalcolaCategoriaPEDTabella(int tubazione, double dn, double volume, double pressione,
                                        double temperaturaMax, int tipoApparecchio, double limite2, int gruppo);
