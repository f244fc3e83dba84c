#pragma once
#include <QString>

// The file operations of the maintenance tool.
class CFileSystem {
public:
    // Removes the file; false when it could not be removed.
    static bool Elimina(const QString& percorso);
    // Whether the file's status can be read.
    static bool Esiste(const QString& percorso);
    // Renames `vecchio` to `nuovo`: true at once when the names are equal;
    // false when `vecchio` is missing, `nuovo` exists, or the rename fails.
    static bool Rinomina(const QString& vecchio, const QString& nuovo);

    // The path of the entry of `cartella` whose name equals `nome` without
    // regard to case (the exact name first), or `cartella` + `nome` when none
    // does. `nome` may hold several components ("../report/LUMO/x.grd").
    static QString Trova(const QString& cartella, const QString& nome);

    // Writes the file's data to the disk.
    static bool Sincronizza(const QString& percorso);
    // Puts `nuovo` in the place of `destinazione` in one step: at every
    // moment the name holds either the old file or the whole new one. The
    // new file takes the old one's permissions (and owner, where allowed);
    // it and the folder are flushed to the disk.
    static bool Sostituisci(const QString& nuovo, const QString& destinazione);
};
