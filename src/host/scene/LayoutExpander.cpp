#include "host/scene/LayoutExpander.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "host/scene/LayoutFiles.h"
#include "host/scene/Words.h"

namespace {

using Attributes = LayoutElement::Attributes;
using Elements = std::vector<LayoutElement>;
using Slots = std::map<std::string, Elements, std::less<>>;

// Deeper than this, a template, style or variant is taken to refer to itself.
constexpr int kDeepestNesting = 24;
constexpr std::int64_t kLongestLoop = 1000;

struct Scope {
  Attributes variables;
  Slots* slots = nullptr;
  pugi::xml_node usedAt;
  int depth = 0;
};

bool isTrue(std::string_view value) { return !value.empty() && value != "false" && value != "0"; }

// "i", "i+1" or "i*80:03"
std::string evaluate(std::string_view expression, const Attributes& variables, const LayoutElement& element) {
  const std::string_view term = expression.substr(0, expression.find(':'));
  const std::string_view name = term.substr(0, term.find_first_of("+-*"));
  const auto found = variables.find(name);
  if (found == variables.end()) element.fail(fmt::format("nothing here is called {{{}}}", name));
  if (name == expression) return found->second;

  const auto number = [&](std::string_view text) -> std::int64_t {
    const auto value = parseInt(text);
    if (!value) element.fail(fmt::format("{{{}}} needs a whole number, not \"{}\"", expression, text));
    return *value;
  };
  std::int64_t value = number(found->second);
  if (name != term) {
    const char operation = term[name.size()];
    const std::int64_t operand = number(term.substr(name.size() + 1));
    value = operation == '*' ? value * operand : operation == '+' ? value + operand : value - operand;
  }
  const std::int64_t digits = term == expression ? 1 : number(expression.substr(term.size() + 1));
  return fmt::format("{:0{}}", value, std::clamp<std::int64_t>(digits, 1, 20));
}

std::string substitute(std::string_view text, const Attributes& variables, const LayoutElement& element) {
  std::string result;
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
    result += text.substr(0, open);
    text.remove_prefix(open + 1);
    const size_t close = text.starts_with('{') ? 0 : text.find('}');
    if (close == std::string_view::npos) element.fail("a \"{\" is never closed");
    result += text.starts_with('{') ? "{" : evaluate(text.substr(0, close), variables, element);
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

// "1..4", "4..1" or a list of words.
std::vector<std::string> loopValues(std::string_view text, const LayoutElement& loop) {
  const size_t dots = text.find("..");
  if (dots == std::string_view::npos) {
    const auto words = splitWords(text);
    return {words.begin(), words.end()};
  }
  const auto first = parseInt(text.substr(0, dots));
  const auto last = parseInt(text.substr(dots + 2));
  if (!first || !last || std::abs(std::int64_t{*last} - *first) >= kLongestLoop) {
    loop.fail(fmt::format("\"{}\" is not a range such as 1..4", text));
  }
  std::vector<std::string> values{std::to_string(*first)};
  for (int i = *first; i != *last;) values.push_back(std::to_string(i < *last ? ++i : --i));
  return values;
}

bool mentionsName(pugi::xml_node definition) {
  return definition.find_node([](pugi::xml_node node) {
    return node.find_attribute([](pugi::xml_attribute attribute) {
      return std::string_view(attribute.value()).find("{name}") != std::string_view::npos;
    });
  });
}

class Expander {
 public:
  explicit Expander(const LayoutFiles& files) : files_(files) {}

  LayoutElement expandRoot(pugi::xml_node layout, int depth) const {
    LayoutElement root = read(layout, {});
    const std::string like = root.takeText("like");
    if (like.empty()) {
      root.children = expandChildren(layout, {});
      return root;
    }
    const pugi::xml_node original = files_.findLayout(like);
    if (!original) root.failValue("like", like, "a layout");
    if (layout.first_child()) root.fail("a variant has no elements of its own");
    if (depth > kDeepestNesting) root.fail("a variant is like itself");
    LayoutElement variant = expandRoot(original, depth + 1);
    for (const auto& [key, value] : root.attributes) variant.attributes[key] = value;
    variant.source = layout;
    return variant;
  }

  void applyStyles(LayoutElement& element) const {
    applyClasses(element, element.takeText("class"), 0);
    if (files_.findStyle(element.tag)) applyClasses(element, element.tag, 0);
    for (LayoutElement& child : element.children) applyStyles(child);
  }

 private:
  // What is set first stays, so the last class goes first.
  void applyClasses(LayoutElement& element, std::string_view classes, int depth) const {
    const auto names = splitWords(classes);
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
      const pugi::xml_node style = files_.findStyle(*name);
      if (!style) element.fail(fmt::format("there is no style \"{}\"", *name));
      if (depth > kDeepestNesting) element.fail(fmt::format("the style \"{}\" includes itself", *name));
      for (const pugi::xml_attribute attribute : style.attributes()) {
        const std::string_view key = attribute.name();
        if (key != "name" && key != "class") element.attributes.emplace(key, attribute.value());
      }
      applyClasses(element, style.attribute("class").value(), depth + 1);
    }
  }

  LayoutElement read(pugi::xml_node node, const Scope& scope) const {
    LayoutElement element{&files_, node, scope.usedAt, node.name()};
    if (node.type() != pugi::node_element) element.fail("text belongs in a text attribute");
    for (const pugi::xml_attribute attribute : node.attributes()) {
      if (!element.attributes.emplace(attribute.name(), substitute(attribute.value(), scope.variables, element))
               .second) {
        element.fail(fmt::format("\"{}\" is given twice", attribute.name()));
      }
    }
    return element;
  }

  Elements expandChildren(pugi::xml_node parent, const Scope& scope) const {
    Elements elements;
    for (const pugi::xml_node child : parent.children()) {
      std::ranges::move(expand(read(child, scope), scope), std::back_inserter(elements));
    }
    return elements;
  }

  Elements expand(LayoutElement element, const Scope& scope) const {
    const bool isConditional = element.attributes.contains("if");
    if (isConditional && !isTrue(element.takeText("if"))) return {};
    if (isTrue(element.takeText("unless"))) return {};
    if (element.tag == "for") return expandLoop(element, scope);
    if (element.tag == "slot") return expandSlot(element, scope);
    element.children = expandChildren(element.source, scope);
    if (const pugi::xml_node definition = files_.findTemplate(element.tag)) {
      return expandTemplate(definition, element, scope);
    }
    Elements single;
    single.push_back(std::move(element));
    return single;
  }

  Elements expandLoop(LayoutElement& loop, const Scope& scope) const {
    const std::string slot = loop.takeText("slot");
    if (loop.attributes.empty()) loop.fail("<for> needs a variable, such as i=\"1..4\"");
    std::map<std::string, std::vector<std::string>> columns;
    for (const auto& [variable, text] : loop.attributes) columns[variable] = loopValues(text, loop);
    const size_t rounds = columns.begin()->second.size();
    for (const auto& [variable, values] : columns) {
      if (values.size() != rounds) loop.fail("the lists of a <for> differ in length");
    }

    Elements elements;
    Scope inner = scope;
    for (size_t round = 0; round < rounds; ++round) {
      for (const auto& [variable, values] : columns) inner.variables[variable] = values[round];
      std::ranges::move(expandChildren(loop.source, inner), std::back_inserter(elements));
    }
    return sendToSlot(std::move(elements), slot);
  }

  // A slot that gets nothing shows its own children.
  Elements expandSlot(LayoutElement& slot, const Scope& scope) const {
    if (!scope.slots) slot.fail("<slot> belongs in a template");
    const std::string onward = slot.takeText("slot");
    auto given = scope.slots->extract(slot.takeText("name"));
    slot.refuseOtherAttributes();
    return sendToSlot(given ? std::move(given.mapped()) : expandChildren(slot.source, scope), onward);
  }

  static Elements sendToSlot(Elements elements, const std::string& slot) {
    if (slot.empty()) return elements;
    for (LayoutElement& element : elements) element.attributes["slot"] = slot;
    return elements;
  }

  Elements expandTemplate(pugi::xml_node definition, LayoutElement& use, const Scope& outer) const {
    if (outer.depth > kDeepestNesting) use.fail(fmt::format("the template \"{}\" uses itself", use.tag));
    Slots slots;
    for (LayoutElement& child : use.children) {
      Elements& slot = slots[child.takeText("slot")];
      slot.push_back(std::move(child));
    }
    const Scope scope{takeParameters(definition, use), &slots, outer.usedAt ? outer.usedAt : use.source,
                      outer.depth + 1};
    Elements elements = expandChildren(definition, scope);
    if (!slots.empty()) use.fail(fmt::format("<{}> has no slot \"{}\"", use.tag, slots.begin()->first));

    elements = sendToSlot(std::move(elements), use.takeText("slot"));
    if (!elements.empty()) passOn(use.attributes, elements.front());
    return elements;
  }

  static Attributes takeParameters(pugi::xml_node definition, LayoutElement& use) {
    Attributes parameters;
    for (const pugi::xml_attribute parameter : definition.attributes()) {
      const std::string_view key = parameter.name();
      if (key == "name") continue;
      parameters.emplace(key, use.attributes.contains(key) ? use.takeText(key) : parameter.value());
    }
    if (mentionsName(definition)) parameters["name"] = use.takeText("name");
    return parameters;
  }

  static void passOn(const Attributes& attributes, LayoutElement& element) {
    for (const auto& [key, value] : attributes) {
      std::string& own = element.attributes[key];
      own = key == "class" ? own + " " + value : value;
    }
  }

  const LayoutFiles& files_;
};

}  // namespace

LayoutElement expandLayout(const LayoutFiles& files, pugi::xml_node layout) {
  const Expander expander(files);
  LayoutElement root = expander.expandRoot(layout, 0);
  expander.applyStyles(root);
  return root;
}
