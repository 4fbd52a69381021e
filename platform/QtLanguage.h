#pragma once

namespace kobold::platform {

enum class QtLanguage { German, English };

// Qt's own texts (the standard buttons Yes, No, Cancel, the colour and file
// dialogs, a line edit's menu) in `language`, from the translations the
// system ships; English is Qt's own. Needs the application object; a
// missing translation leaves Qt's English.
void UseQtTranslations(QtLanguage language);

}  // namespace kobold::platform
