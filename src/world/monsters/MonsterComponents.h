#pragma once

namespace hg {

void RegisterMonsterComponents();

}  // namespace hg
