#pragma once

#include <QString>

namespace vorix {

// The password of the ERP's application role VORIX_USER is a setting of the
// module, kept in a settings file that only its owner may read:
//   $TELEMARKETING_SETTINGS, or else ~/.config/vorix/telemarketing.conf
// holding a line   role_password=<password>
// A file that others can read is refused, so the secret never sits in the open.
class RolePassword {
public:
    static QString settingsFilePath();
    // Throws Error when the file is missing, unprotected or has no password.
    static QString load();
    static QString loadFrom(const QString &path);
};

} // namespace vorix
