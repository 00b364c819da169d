// The view templates of the buildings and of the super ship. A template has the address of its picture, and is put
// together from that picture's parts and anchors, so new art for a known kind of building needs no code.
#pragma once

namespace corvanta {

void RegisterViewTemplates();

} // namespace corvanta
