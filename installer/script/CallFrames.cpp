#include "installer/script/CallFrames.h"

namespace kobold::script {

PooledFrame& CallTarget::Grow()
{
    auto fresh = std::make_unique<PooledFrame>();
    const std::size_t count = entry_ ? entry_->locals.size() : 0;
    fresh->vars.resize(count);
    for (std::size_t k = 0; k < count; ++k) {
        fresh->vars[k].name = entry_->locals[k];
        fresh->places.push_back(&fresh->vars[k]);
    }
    frames_.push_back(std::move(fresh));
    return *frames_.back();
}

}  // namespace kobold::script
