#pragma once
#include <array>
#include <map>

class ADOConn;

// The workshop operation rows of [TEMPI LAVORAZIONI E AMMORTAMENTI], read once
// per cost build-up: Tk is value column k (1-15) of a row.
class CTempiLavorazione {
public:
    using riga = std::array<double, 16>; // [k] = Tk, [0] unused

    explicit CTempiLavorazione(ADOConn* prezzi);

    // The row of IDTEMPI id; null when it is missing.
    const riga* Riga(int id) const;

    // Efficiency factor E = (100 - T4) / 100 + 1.
    static double Efficienza(const riga& r) { return (100.0 - r[4]) / 100.0 + 1.0; }
    // Depreciation per second of machine time: T7 grown by T6 % a year over T8
    // years, spread over T9 x T8 x T10 hours.
    static double Ammortamento(const riga& r);

private:
    std::map<int, riga> m_righe;
};
