#pragma once
#include <optional>

class CEditHNum;
class QWidget;

// The multiplier typed on a price screen, made fit for pricing. A missing or
// zero multiplier is said, naming the field and the options tab that keeps
// its default, and gives nothing; so does one outside the accepted range,
// naming the range; one below the minimum is raised to it in
// the field and the user is told, so the price shown is never made with a
// value other than the one on screen without a word.
std::optional<double> MoltiplicatorePrezzi(CEditHNum& campo, QWidget* finestra);
