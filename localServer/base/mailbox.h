/*
 * Declares how a feature leaves a mail for the calling role, with or without awards.
 */
#pragma once

#include "data/awardTuple.h"
#include "frame/feature.h"

namespace tavorin::server {

enum class MailType { system = 1, award = 2 };

void postMail(Call& call, MailType type, std::string_view title, std::string_view body, const Awards& attachments = {});

}  // namespace tavorin::server
