#pragma once

class CPluvinaDoc;
class CVarselJOV;

// Opens the drawing and drawing-configuration databases through the
// edition's Data Link files ("disegnijov.udl" / "discfgjov.udl", "…fen.udl"
// in the FENDRIX edition) in the working folder, and makes the drawing
// library the first time, on those databases, the coil database, the
// document's geometry and the language texts, with the document as the
// provider of its dimension values. Every call sets the library's edition
// and settings again. A database that does not open has been reported by
// the database layer: the application's pointer to it stays null, the
// library is made all the same (it then draws a sheet saying the database
// is not open) and the result is false.
bool ApriDisegni(CPluvinaDoc& doc);

// The document's drawing library, null before ApriDisegni.
CVarselJOV* LibreriaDisegni(const CPluvinaDoc& doc);

// Makes the drawing of the document's coil the library's current one, as
// every screen that shows it does: the drawing category (1 for the standard
// customer, else the customer's own), the document's drawing and image, the
// coil's weight for the title block, and the dimension list valued by the
// document. False when no drawing fits the coil (the library then paints the
// sheet that says so).
bool PreparaDisegno(CVarselJOV& libreria, CPluvinaDoc& doc);
