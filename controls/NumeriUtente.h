#pragma once
#include <QString>
#include <optional>

// Numbers as the user reads and types them: shown with the decimal separator
// of the user's locale and without group separators, read back with either
// '.' or ',' as the decimal separator. A shown value reads back exactly.

// The shortest text that reads back as `valore`.
QString TestoNumero(double valore);

// Why a text is not a number (empty when it is one): `intero` asks for a whole
// number.
QString MotivoNonNumero(const QString& testo, bool intero);

// The number a text holds; nothing, with the reason in `motivo`, when it holds
// none.
std::optional<double> LeggiNumero(const QString& testo, bool intero, QString* motivo = nullptr);
