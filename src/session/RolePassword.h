#pragma once

#include <QHash>
#include <QString>

namespace vorix {

// The password of the ERP's application role VORIX_USER is a setting of the
// module, kept in a settings file that only its owner may read:
//   $TELEMARKETING_SETTINGS, or else ~/.config/vorix/telemarketing.conf
// holding a line   role_password=<password>
// The file must be a plain file of the user running the module, with no access
// at all for group or others, and not a link; anything else is refused, so the
// secret never sits in the open or comes from a file someone else put there.
class RolePassword {
public:
    static QString settingsFilePath();
    // Throws Error when the file is missing, unprotected, not the user's own, not a
    // plain file, too big or has no password.
    static QString load();
    static QString loadFrom(const QString &path);
    // Another setting of the same file (name=value lines); empty when the
    // file does not set it. Throws as load() does for the file itself.
    static QString setting(const QString &name);
    static QHash<QString, QString> settingsFrom(const QString &path);
};

} // namespace vorix
