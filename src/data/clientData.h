#pragma once

#include "data/clientTables.h"
#include "engine/core/module.h"
#include "util/lookUp.h"

namespace tavorin {

/// The client's own constant tables and texts, read from "assets/data/":
///
///     valueOr(clientData().data().baseAttr, id).name
class ClientData : public Module<ClientData> {
public:
    ClientData();

    const ClientTables& data() const { return data_; }

    /// Gives the wives among the town's people their texts from this login's `wife` table.
    void initData();

private:
    ClientTables data_;
};

inline ClientData& clientData() {
    return ClientData::instance();
}

}  // namespace tavorin
