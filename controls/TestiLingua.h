#pragma once

class QComboBox;
class QWidget;

// Captions that follow the working language: a label, group box or button
// keeps the id of its language text (and the English shown where the
// language has none), and ScriviTesti writes them all again after a change
// of language.
void ImpostaTestoLingua(QWidget* w, long idTesto, const char* predefinito = nullptr);

template <typename W>
W* ConTesto(W* w, long idTesto, const char* predefinito = nullptr)
{
    ImpostaTestoLingua(w, idTesto, predefinito);
    return w;
}

// Entry `indice` of a fixed list shows a language text the same way (its
// data is left as it is).
void ImpostaVoceLingua(QComboBox& lista, int indice, long idTesto, const char* predefinito = nullptr);

// Writes the caption of `radice` and of every widget under it that keeps a
// language text, and the entries of their fixed lists, in the working language.
void ScriviTesti(QWidget& radice);
