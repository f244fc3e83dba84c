#pragma once

class ADORecSet;
class CParametriGriglia;

// Fills a grid with the rows of an open recordset, from its current row to
// its end: row 0 the field names, one grid row per record, one column per
// field; numbers stay numbers, NULL fields stay empty. Returns the number of
// rows.
int CaricaRecordset(CParametriGriglia& griglia, ADORecSet& recordset);
