#pragma once
#include <QString>
#include <functional>

// Told what a long operation is doing (an empty text: the same as before)
// and how far it has come, in percent; answers false to stop it.
using Avanzamento = std::function<bool(const QString& testo, int percento)>;
