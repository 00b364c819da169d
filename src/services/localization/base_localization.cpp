#include "services/localization/base_localization.h"

namespace corvanta {

BaseLocalization::BaseLocalization() {
    table_.dataArray = {
        {.key = "Loading.Authorization", .en = "Authorization", .ru = "Авторизация"},
        {.key = "Loading.Database", .en = "Loading database", .ru = "Загрузка базы игровых объектов"},
        {.key = "MapLoading.Title", .en = "Loading...", .ru = "Загрузка..."},
    };
    table_.Init();
}

} // namespace corvanta
