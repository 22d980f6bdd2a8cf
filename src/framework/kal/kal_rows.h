#pragma once
// The macros that write the table's rows out (kal_table.inc): a row's parameter list, its boxed
// arguments, its declared parameter types and their names.
#include <boost/preprocessor/comparison/greater.hpp>
#include <boost/preprocessor/control/if.hpp>
#include <boost/preprocessor/punctuation/comma_if.hpp>
#include <boost/preprocessor/seq/for_each_i.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/tuple/elem.hpp>

// A row's parameters are walked behind a leading placeholder, so that an empty list is a sequence too.
#define KAL_SKIP_(i, e)
#define KAL_EACH_(M, P) BOOST_PP_SEQ_FOR_EACH_I(KAL_EACH_PICK_, M, (_)P)
#define KAL_EACH_PICK_(r, M, i, e) BOOST_PP_IF(i, M, KAL_SKIP_)(i, e)

#define KAL_DECL_(i, e) \
  BOOST_PP_COMMA_IF(BOOST_PP_GREATER(i, 1)) BOOST_PP_TUPLE_ELEM(2, 0, e) BOOST_PP_TUPLE_ELEM(2, 1, e)
#define KAL_BOX_(i, e) ::Tovaro::KAL::Detail::BoxArg(std::move(BOOST_PP_TUPLE_ELEM(2, 1, e))),
#define KAL_TYPE_(i, e) &::clay::TypeOf<BOOST_PP_TUPLE_ELEM(2, 0, e)>(),
#define KAL_NAME_(i, e) BOOST_PP_STRINGIZE(BOOST_PP_TUPLE_ELEM(2, 1, e)),

#define KAL_DECL_UNUSED_(i, e)              \
  BOOST_PP_COMMA_IF(BOOST_PP_GREATER(i, 1)) \
  [[maybe_unused]] BOOST_PP_TUPLE_ELEM(2, 0, e) BOOST_PP_TUPLE_ELEM(2, 1, e)
/// The same, for a body that does not read them.
#define KAL_PARAMS_UNUSED(P) KAL_EACH_(KAL_DECL_UNUSED_, P)
/// `type name, ...` as a function's parameter list.
#define KAL_PARAMS(P) KAL_EACH_(KAL_DECL_, P)
/// The parameters boxed, each followed by a comma.
#define KAL_BOXES(P) KAL_EACH_(KAL_BOX_, P)
/// The parameters' declared types, each followed by a comma.
#define KAL_TYPES(P) KAL_EACH_(KAL_TYPE_, P)
#define KAL_NAMES(P) KAL_EACH_(KAL_NAME_, P)

/// The six overloads of each pointer ray entry point: scene object or collider, then length and mask.
#define KAL_RAY_ROWS(R, NAME)                                                                \
  KAL_ROW(Util, "Util", kOrn, "Tovaro.Orn.UtilKalapi", R, NAME, {}, ((SceneObject, target))) \
  KAL_ROW(Util, "Util", kOrn, "Tovaro.Orn.UtilKalapi", R, NAME, {},                          \
          ((SceneObject, target))((float, maxDistance)))                                     \
  KAL_ROW(Util, "Util", kOrn, "Tovaro.Orn.UtilKalapi", R, NAME, {},                          \
          ((SceneObject, target))((float, maxDistance))((int32_t, layerMask)))               \
  KAL_ROW(Util, "Util", kOrn, "Tovaro.Orn.UtilKalapi", R, NAME, {}, ((Collider, target)))    \
  KAL_ROW(Util, "Util", kOrn, "Tovaro.Orn.UtilKalapi", R, NAME, {},                          \
          ((Collider, target))((float, maxDistance)))                                        \
  KAL_ROW(Util, "Util", kOrn, "Tovaro.Orn.UtilKalapi", R, NAME, {},                          \
          ((Collider, target))((float, maxDistance))((int32_t, layerMask)))
