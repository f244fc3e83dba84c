#pragma once
#include <map>
#include <optional>

class ADOConn;

// The material table (MATER) read once for the rules that look up several
// materials: density PESO (kg per m2 and mm, i.e. kg/dm3), PREZZO (lire per
// kg), PREZZO1 (euro per kg of drip-tray sheet), PREZZOMT (euro per kg).
class CTabellaMateriali {
public:
    struct materiale {
        double peso = 0.0;
        double prezzo = 0.0;
        double prezzo1 = 0.0;
        double prezzoMt = 0.0;
    };

    explicit CTabellaMateriali(ADOConn* batterie);

    // The row of a material code; nothing when it is missing.
    std::optional<materiale> Trova(int idMateriale) const;

private:
    std::map<int, materiale> m_righe;
};
