-- 客人9男, a customer: the fox.
return require("kit.template").template(require "cast.customers.template"("客人9男", "cast/fox"))
