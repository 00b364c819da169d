/*
 * Looks texts up in a table that is loaded at the first request and then kept. When the texts file
 * fails, BuiltIn() supplies the table instead, and Localize() narrows the language to the two it
 * has.
 */
#include "services/localization/base_localization.h"

#include "base/build_info.h"
#include "base/json.h"

namespace corvanta {
namespace {

LocalizationItemsSO BuiltIn() {
    LocalizationItemsSO table;
    table.dataArray = {
        {.key = "Loading.Authorization", .en = "Authorization", .ru = "Авторизация"},
        {.key = "Loading.Database", .en = "Loading database", .ru = "Загружаем данные"},
        {.key = "MapLoading.Title", .en = "Loading...", .ru = "Загрузка..."},
        {.key = "Error.Title", .en = "Error", .ru = "Ошибка"},
        {.key = "Error.Broken.Texts",
         .en = "The game’s texts could not be read.",
         .ru = "Не удалось прочитать тексты игры."},
        {.key = "Error.Reinstall",
         .en = "Reinstall the game to repair it.",
         .ru = "Переустановите игру, чтобы это исправить."},
        {.key = "Error.Quit", .en = "Quit", .ru = "Выйти"},
    };
    return table;
}

} // namespace

std::string BaseLocalization::Localize(std::string_view key, Language language) const {
    const LocalizationItemsSO& texts = table();
    // With the built-in table a German player gets English; a table from the file is asked for
    // German itself.
    return texts.Localize(key, builtIn_ && language != Language::ru ? Language::en : language);
}

// Read at the first text asked for, not at the start of every app that never shows the loading screen.
const LocalizationItemsSO& BaseLocalization::table() const {
    if (!table_) {
        try {
            table_.emplace();
            JsonReader::ParseFile(BuildInfo::assetFolder() / "Data/LocalizationItemsSO.json").Read(*table_);
        } catch (const JsonError&) {
            // Replaces whatever a broken file had filled in so far. The table now counts as
            // loaded, so the file is not tried again.
            table_ = BuiltIn();
            builtIn_ = true;
        }
        // Either table needs this once before its first lookup.
        table_->Init();
    }
    return *table_;
}

} // namespace corvanta
