/*
 * Builds a GL program from a shader's two source files, with a #define for each feature, and notes
 * which uniforms the material feeds. Use makes the program current and sets the view's values.
 * Apply and UseTexture set uniforms on whichever program is current, so Use has to come first.
 */
#include "engine/render/gl/GlProgram.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/View.h"
#include "engine/render/gl/GlTextures.h"

namespace {

// The light comes from over the viewer's left shoulder, so that a face is lit in every shot.
constexpr Vec3 LightFromView{-0.5f, 0.62f, -0.6f};

void AttachStage(GLuint program, GLenum stage, const std::string& file, const std::string& defines) {
    // GLSL wants #version before all else, so the defines follow it. The #line restarts the count,
    // so that an error names the line in the shader's own file.
    const std::string source =
        "#version 300 es\nprecision highp float;\n" + defines + "#line 1\n" + Assets::ReadFile("shaders/" + file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    char log[1024] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
    if (!isCompiled) throw std::runtime_error(fmt::format("shaders/{}: {}", file, log));
}

}  // namespace

GlProgram::GlProgram(const Material& material, const std::string& feature) : program(glCreateProgram()) {
    const Shader& shader = material.GetShader();
    std::string defines = feature.empty() ? "" : "#define " + feature + "\n";
    // The shader's own features and the material's go into both stages, so the two always agree on
    // what is switched on.
    for (const List<std::string>* features : {&shader.features, &material.Features()})
        for (const std::string& feature : *features) defines += "#define " + feature + "\n";
    AttachStage(program, GL_VERTEX_SHADER, shader.vertex, defines);
    AttachStage(program, GL_FRAGMENT_SHADER, shader.fragment, defines);
    glLinkProgram(program);

    GLint isLinked = 0, count = 0;
    char text[1024] = "";
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    glGetProgramInfoLog(program, sizeof text, nullptr, text);
    if (!isLinked) throw std::runtime_error(fmt::format("shader \"{}\": {}", shader.name, text));

    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    // GL lists only the uniforms that the linked program really uses, so a material value that the
    // shader ignores is not looked up in Apply.
    for (int index = 0; index < count; ++index) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, sizeof text, nullptr, &size, &type, text);
        if (text[0] == '_') materialUniforms.push_back({text, glGetUniformLocation(program, text), type});
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(program);
}

void GlProgram::Use(const View& view, float time) const {
    glUseProgram(program);
    const auto setVector = [&](const char* name, Vec3 value) {
        // A shader without this uniform gives location -1, which GL skips silently; no shader has
        // to declare them all.
        glUniform3fv(glGetUniformLocation(program, name), 1, &value.x);
    };
    const Mat4 viewProjection = view.ViewProjection();
    glUniformMatrix4fv(glGetUniformLocation(program, "uViewProjection"), 1, GL_FALSE, &viewProjection[0].x);
    setVector("uEye", view.eye);
    setVector("uFocus", view.Focus());
    setVector("uLight", Normalized(view.rotation * LightFromView));
    glUniform1f(glGetUniformLocation(program, "uTime"), time);
}

void GlProgram::Apply(const Material& material, GlTextures& textures) const {
    int unit = 0;
    // Samplers take units in the order of the list, so two textures get units 0 and 1. What is
    // neither a sampler nor a float is sent as four floats, so a material uniform has to be a
    // sampler2D, a float or a vec4.
    for (const Uniform& uniform : materialUniforms) {
        if (uniform.type == GL_SAMPLER_2D) {
            glActiveTexture(GL_TEXTURE0 + unit);
            textures.Bind(material.Texture(uniform.name));
            glUniform1i(uniform.location, unit++);
        } else if (const Vec4 value = material.Value(uniform.name); uniform.type == GL_FLOAT) {
            glUniform1f(uniform.location, value.x);
        } else {
            glUniform4fv(uniform.location, 1, &value.x);
        }
    }
}

void GlProgram::UseTexture(const char* name, unsigned texture, int unit) const {
    // Leaves this unit active, and replaces the texture that was bound to it.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(glGetUniformLocation(program, name), unit);
}
