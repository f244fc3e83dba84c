#pragma once
#include <QSettings>
#include <QString>
#include <memory>
#include <mutex>

// The program's configuration: one INI file per company key, holding the
// sections and values of the original registry tree. Section and value names
// are compared without regard to letter case, as the registry does; a write
// goes to the existing spelling when there is one.
class CProfilo {
public:
    // The configuration of `chiaveDitta` ("JOV", "FENDRIX", ...) under
    // `cartellaBase`, or under $XDG_CONFIG_HOME (~/.config) when it is empty.
    explicit CProfilo(const QString& chiaveDitta, const QString& cartellaBase = {});
    ~CProfilo();

    int GetProfileInt(const QString& sezione, const QString& valore, int predefinito) const;
    QString GetProfileString(const QString& sezione, const QString& valore,
                             const QString& predefinito = {}) const;
    void WriteProfileInt(const QString& sezione, const QString& valore, int dato);
    void WriteProfileString(const QString& sezione, const QString& valore, const QString& dato);
    bool Esiste(const QString& sezione, const QString& valore) const;

    QString Chiave() const { return m_chiave; }
    QString NomeFile() const;
    void Sincronizza();

    // Folder that holds the company keys when no other base is given.
    static QString CartellaPredefinita();
    // A configuration of `chiaveDitta` not yet written starts as a copy of
    // `origine`'s, when that one exists; an existing one is left alone.
    static void CreaDa(const QString& chiaveDitta, const QString& origine, const QString& cartellaBase = {});

private:
    QString ChiaveEsistente(const QString& sezione, const QString& valore) const;

    QString m_chiave;
    // A batch's worker threads read the configuration too: one at a time, as
    // a lookup moves the settings' current group.
    mutable std::mutex m_accesso;
    std::unique_ptr<QSettings> m_settings;
};
