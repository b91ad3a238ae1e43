// Names of the events on the shared event bus.
#pragma once

namespace game {

struct EventName {
    static constexpr const char* On_Coin_Changed = "On_Coin_Changed";
    static constexpr const char* On_Hint_Changed = "On_Hint_Changed";
    static constexpr const char* On_Coin_Changed_At_GameOver = "On_Coin_Changed_At_GameOver";
    static constexpr const char* On_Draw_Received_Result = "On_Draw_Received_Result";
};

}  // namespace game
