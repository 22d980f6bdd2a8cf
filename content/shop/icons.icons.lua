-- The cookers as the appliance drawer's cards show them, one picture per kind and grade.
local icons = require "kit.icons"
local list = { size = 128 }
for _, kind in ipairs { { "pot", "锅" }, { "pan", "铁板锅" }, { "fryer", "油炸沙漏" }, { "oven", "烤箱" } } do
  for _, g in ipairs { "A", "B", "C", "D" } do
    list[#list + 1] = icons.thing { kind[1] .. "_" .. g:lower(), "厨具/" .. g .. "级" .. kind[2], template = true,
                                    elevation = 28 }
  end
end
return icons.atlas(list)
