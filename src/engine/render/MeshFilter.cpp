/*
 * Makes the filter's `mesh` known to reflection as a configured field.
 */
#include "engine/render/MeshFilter.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Mesh.h"

namespace quarry {

REFLECT(MeshFilter, CONFIGURED(mesh));

}  // namespace quarry
