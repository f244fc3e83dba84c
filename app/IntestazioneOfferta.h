#pragma once
#include <QString>

// The commercial terms of an offer, as the print window of the editions
// with prices gives them.
struct CondizioniOfferta {
    QString attenzione, offerta, consegna, merceResa, imballo, pagamento, validita, note, note1;
    int tipoOfferta = 0; // 0 an offer; else an order confirmation numbered `offerta`
};

// The offer header a calculation is printed and stored with: the customer,
// reference and position and the terms its own print window gave it.
struct IntestazioneOfferta {
    QString cliente, riferimento, posizione;
    CondizioniOfferta condizioni;
};
