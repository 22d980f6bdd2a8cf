-- 客人9男, a guest of the inn who comes with its package: the fox in its yukata.
return require("kit.template").template(require "cast.customers.template"("客人9男", "cast/customers/japaneserestaurant/fox"))
